// The game's way out. The program makes one, after the World and the Settings and before the first scene; the game
// reaches it through Accounts, Database, Server and Analytics. It is served in each step's network phase, so answers
// come on the main thread and nothing blocks a frame.
#pragma once

#include <memory>
#include <string>

#include "cloud/Transport.h"

namespace cloud {

class Client {
public:
    // Seconds of real time after which a call fails with status 0.
    static constexpr double TimeOut = 15;

    explicit Client(std::unique_ptr<Transport> transport);
    // Waits, for a few seconds at most, until queued writes and analytics are out. No callback of the game runs.
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    static bool IsReachable();
    // Whether any call is queued or unanswered; watches do not count.
    static bool IsBusy();
};

}  // namespace cloud
