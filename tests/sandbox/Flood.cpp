#include "sandbox/Flood.h"

namespace backend::test {

Flood::Flood(int port, int held, int perSecond, std::chrono::seconds longest, std::string_view bytes)
    : port(port), held(held), bytes(bytes) {
    for (int first = 0; first < held; ++first) Open();
    thread = std::jthread([=, this] { Run(perSecond, longest); });
}

Flood::~Flood() {
    stop = true;
    thread.join();
}

void Flood::Open() try {
    Wire& wire = open.emplace_back(port);
    if (!bytes.empty()) wire.Send(bytes);
    ++opened;
    if (std::ssize(open) > held) open.pop_front();
} catch (const std::runtime_error&) {
    // The server's backlog is full; the next one tries again.
}

void Flood::Run(int perSecond, std::chrono::seconds longest) {
    const auto start = std::chrono::steady_clock::now();
    const auto gap = std::chrono::microseconds(1'000'000 / perSecond);
    for (int next = 1; !stop && next <= perSecond * longest.count(); ++next) {
        std::this_thread::sleep_until(start + gap * next);
        Open();
    }
}

}  // namespace backend::test
