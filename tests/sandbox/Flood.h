// Connections to a server on loopback that each send the same bytes, or none, and then say nothing more, opened at a
// steady rate from a thread of their own, as a caller would to hold the places of unfinished TLS handshakes.
#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <string>
#include <thread>

#include "sandbox/Wire.h"

namespace backend::test {

class Flood {
public:
    // Opens `held` before it returns, then `perSecond` more for at most `longest`, keeping the newest `held` open.
    Flood(int port, int held, int perSecond, std::chrono::seconds longest, std::string_view bytes);
    Flood(const Flood&) = delete;
    // Stops the flood and closes its connections.
    ~Flood();

    // How many it has opened.
    int Opened() const { return opened; }

private:
    void Open();
    void Run(int perSecond, std::chrono::seconds longest);

    const int port;
    const int held;
    const std::string bytes;
    std::deque<Wire> open;
    std::atomic<bool> stop = false;
    std::atomic<int> opened = 0;
    std::jthread thread;
};

}  // namespace backend::test
