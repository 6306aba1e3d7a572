// The game's way out. The program makes one, after the World and the Settings and before the first scene. It is served
// in each step's network phase, so answers come on the main thread and nothing blocks a frame.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "cloud/Accounts.h"
#include "cloud/Analytics.h"
#include "cloud/Database.h"
#include "cloud/Transport.h"
#include "engine/core/Event.h"

namespace cloud {

class Client {
public:
    using OnResponse = Transport::OnResponse;

    // Seconds of real time after which a call fails with status 0.
    static constexpr double TimeOut = 15;

    explicit Client(std::unique_ptr<Transport> transport);
    // Waits, for a few seconds at most, until queued writes and analytics are out. No callback of the game runs.
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    static bool Exists();
    // Throws when there is none.
    static Client& Current();

    static bool IsReachable();
    // Whether any call is queued or unanswered; watches do not count.
    static bool IsBusy();

    // Both add the account's token, and call `done` exactly once, in a later step.
    void Send(Request request, OnResponse done);
    // Waits for the answers to all calls that were sent this way before it.
    void SendInOrder(Request request, OnResponse done);
    std::shared_ptr<void> Watch(Request request, Transport::OnValue onValue, OnResponse onEnd);

    // The work of one step.
    void Serve();

    Accounts accounts{*this};
    Database database{*this};
    Analytics analytics{*this};

    // The backend refused a call because the account has since signed in on another device.
    engine::Event<> signedInElsewhere;

private:
    struct Call;

    void Dispatch(const std::shared_ptr<Call>& call);
    void Finish(Call& call, const Response& response);
    void Authorize(Request& request) const;

    std::unique_ptr<Transport> transport;
    std::vector<std::shared_ptr<Call>> inFlight;
    // The first is in flight.
    std::deque<std::shared_ptr<Call>> queue;
    bool closing = false;
};

// What went wrong, for the log.
std::string ErrorOf(const Response& response);

}  // namespace cloud
