// Callers far away, on loopback: a port that passes each connection on to a server with every byte, in either
// direction, late by half the round trip.
#pragma once

#include <atomic>
#include <chrono>
#include <list>
#include <mutex>
#include <thread>

namespace backend::test {

class Relay {
public:
    Relay(int server, std::chrono::milliseconds roundTrip);
    Relay(const Relay&) = delete;
    // Cuts every connection that is still passing.
    ~Relay();

    int port = 0;

private:
    void Accept();
    void Pass(int caller);

    const int server;
    const std::chrono::microseconds oneWay;
    int listening;
    std::atomic<bool> stop = false;
    std::mutex mutex;
    std::list<std::jthread> passing;
    std::jthread accepting;
};

}  // namespace backend::test
