// Connections to a server on loopback that each send the same bytes, or none, opened at a steady rate from a thread of
// their own, as a caller would to hold the places of unfinished TLS handshakes.
#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <string>
#include <thread>

#include "sandbox/Wire.h"

namespace backend::test {

// What each connection of a flood sends: the first `burst` of the bytes at once, and then the rest at `pace` bytes a
// second; with no pace, nothing more.
struct Sending {
    std::string bytes;
    std::size_t burst = bytes.size();
    int pace = 0;
};

// The first bytes of a TLS client, the same each time.
std::string ClientHello();

// The opening of a TLS client hello that claims `size` bytes, in records of the largest size, with nothing in it: sent
// slowly, it holds its handshake until the server gives up on it.
std::string EmptyHello(std::size_t size);

class Flood {
public:
    // Opens `held` before it returns, then `perSecond` more for at most `longest`, keeping the newest `held` open.
    Flood(int port, int held, int perSecond, std::chrono::seconds longest, Sending sending);
    Flood(const Flood&) = delete;
    // Stops the flood and closes its connections.
    ~Flood();

    // How many it has opened.
    int Opened() const { return opened; }

private:
    struct Held {
        explicit Held(int port) : wire(port) {}
        Wire wire;
        std::size_t sent = 0;
    };

    void Open();
    void Run(int perSecond, std::chrono::seconds longest);
    // Sends each connection what its pace allows by now.
    void Trickle(std::chrono::steady_clock::time_point now);

    const int port;
    const int held;
    const Sending sending;
    std::deque<Held> open;
    std::chrono::steady_clock::time_point trickled;
    std::atomic<bool> stop = false;
    std::atomic<int> opened = 0;
    std::jthread thread;
};

}  // namespace backend::test
