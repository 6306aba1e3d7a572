#include "sandbox/Flood.h"

namespace backend::test {

Flood::Flood(int port, int held, int perSecond, std::chrono::seconds longest) : port(port), held(held) {
    for (int first = 0; first < held; ++first) Open();
    thread = std::jthread([=, this] { Run(perSecond, longest); });
}

Flood::~Flood() {
    stop = true;
    thread.join();
}

void Flood::Open() try {
    // The first byte of a TLS record whose rest never comes.
    open.emplace_back(port).Send("\x16");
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
