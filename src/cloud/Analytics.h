// Events for the operators' statistics. They go out in batches, and are dropped rather than get in the game's way.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace cloud {

class Client;

class Analytics {
public:
    using Params = std::vector<std::pair<std::string, std::string>>;

    static constexpr size_t BatchSize = 20;
    // Seconds that an event waits for company.
    static constexpr double BatchDelay = 10;
    // How many wait while they cannot be sent; the oldest go first.
    static constexpr size_t Capacity = 200;

    explicit Analytics(Client& client) : client(client) {}

    void Log(const std::string& name, const Params& params);
    // Sends all that wait, if somebody is signed in and there is a network.
    void Flush();

private:
    friend class Client;
    void Serve();

    Client& client;
    // As JSON.
    std::deque<std::string> waiting;
    double sendAt = 0;
};

}  // namespace cloud
