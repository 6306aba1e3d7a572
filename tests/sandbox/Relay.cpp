#include "sandbox/Relay.h"

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <deque>
#include <stdexcept>
#include <string>
#include <utility>

namespace backend::test {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto lookAtStop = std::chrono::milliseconds(20);

sockaddr_in Loopback(int port) {
    return {AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
}

// The bytes read from one end, each chunk with the time at which it reaches the other.
struct Direction {
    // -1 once all that it read has been passed on.
    int from;
    int to;
    std::deque<std::pair<Clock::time_point, std::string>> late;
    bool ended = false;
};

}  // namespace

Relay::Relay(int server, std::chrono::milliseconds roundTrip)
    : server(server), oneWay(roundTrip / 2), listening(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    std::signal(SIGPIPE, SIG_IGN);
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    if (bind(listening, reinterpret_cast<const sockaddr*>(&address), size) != 0 || listen(listening, 64) != 0 ||
        getsockname(listening, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw std::runtime_error("the relay cannot listen");
    }
    port = ntohs(address.sin_port);
    accepting = std::jthread([this] { Accept(); });
}

Relay::~Relay() {
    stop = true;
    accepting.join();
    passing.clear();
    close(listening);
}

void Relay::Accept() {
    while (!stop) {
        pollfd waiting{listening, POLLIN, 0};
        if (poll(&waiting, 1, lookAtStop.count()) <= 0) continue;
        const int caller = accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
        if (caller < 0) continue;
        const std::lock_guard lock(mutex);
        passing.emplace_back([this, caller] { Pass(caller); });
    }
}

// The server is reached only once the caller's first bytes would have reached it: far away, the connection is
// accepted when the caller's last packet of the opening arrives, and what the caller sends at once follows it.
void Relay::Pass(int caller) {
    std::this_thread::sleep_for(oneWay);
    const int callee = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = Loopback(server);
    const bool connected = connect(callee, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    Direction directions[] = {{caller, callee}, {callee, caller}};
    for (Direction& direction : directions) direction.ended = !connected;
    // What the caller sent while the connection was being made arrives with it.
    char chunk[16 * 1024];
    for (ssize_t size; connected && (size = recv(caller, chunk, sizeof chunk, MSG_DONTWAIT)) > 0;) {
        if (write(callee, chunk, size) != size) break;
    }
    while (!stop && (directions[0].from >= 0 || directions[1].from >= 0)) {
        auto wake = Clock::now() + lookAtStop;
        pollfd waiting[2];
        for (int i = 0; i < 2; ++i) {
            const Direction& direction = directions[i];
            waiting[i] = {direction.ended ? -1 : direction.from, POLLIN, 0};
            if (!direction.late.empty()) wake = std::min(wake, direction.late.front().first);
        }
        const auto timeout = std::chrono::ceil<std::chrono::milliseconds>(wake - Clock::now());
        poll(waiting, 2, static_cast<int>(std::max<std::int64_t>(0, timeout.count())));
        for (int i = 0; i < 2; ++i) {
            Direction& direction = directions[i];
            if (waiting[i].revents != 0) {
                const auto size = read(direction.from, chunk, sizeof chunk);
                if (size > 0) {
                    direction.late.emplace_back(Clock::now() + oneWay, std::string(chunk, size));
                } else {
                    direction.ended = true;
                }
            }
            while (!direction.late.empty() && direction.late.front().first <= Clock::now()) {
                const std::string& bytes = direction.late.front().second;
                if (write(direction.to, bytes.data(), bytes.size()) != std::ssize(bytes)) direction.ended = true;
                direction.late.pop_front();
            }
            if (direction.ended && direction.late.empty() && std::exchange(direction.from, -1) >= 0) {
                shutdown(direction.to, SHUT_WR);
            }
        }
    }
    close(callee);
    close(caller);
}

}  // namespace backend::test
