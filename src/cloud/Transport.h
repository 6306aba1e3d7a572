// The way to the backend, whether it runs in this process or behind HTTPS. Everything here is called on the main
// thread, and every callback runs inside Poll.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace cloud {

struct Request {
    std::string method;
    // Path and query, as on the wire.
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

struct Response {
    static constexpr int Unauthorized = 401;
    static constexpr int Conflict = 409;
    static constexpr int Stale = 412;
    static constexpr int SignedInElsewhere = 423;
    static constexpr int TooManyTries = 429;
    // The device had no room to keep what must be settled later, so nothing was sent: the action is over, and the
    // player is to be told that the device is full.
    static constexpr int NoRoom = -1;

    // HTTP's status, 0 when no answer came, or NoRoom; the body then says why.
    int status = 0;
    std::string body;
    std::string etag;
    // Seconds the backend asks a refused caller to wait before trying again; 0 when it said nothing.
    int retryAfter = 0;

    bool Ok() const { return status >= 200 && status < 300; }
    // What sending again may cure: no answer, a limit on tries, or trouble on the far side.
    bool IsPassing() const { return status == 0 || status == TooManyTries || status >= 500; }
    // A refusal that neither waiting nor signing in again cures, so that sending the same again is refused too.
    bool IsFinal() const {
        return status >= 400 && status < 500 && status != Unauthorized && status != SignedInElsewhere &&
               status != TooManyTries;
    }
};

class Transport {
public:
    using OnResponse = std::function<void(const Response&)>;
    using OnValue = std::function<void(const std::string& json)>;

    virtual ~Transport() = default;

    // Never blocks. `done` runs once; ordering and time-outs are the caller's business.
    virtual void Send(Request request, OnResponse done) = 0;

    // A database read that stays open: `onValue` gets the node now and at each change, and `onEnd` runs once if it is
    // refused or breaks. Letting go of the result ends it silently, also from inside one of these callbacks.
    virtual std::shared_ptr<void> Watch(Request request, OnValue onValue, OnResponse onEnd) = 0;

    // Runs the callbacks that are due, which may send more. Called once a step, and over and over while quitting.
    virtual void Poll() = 0;

    // Whether any Send has not had its answer yet.
    virtual bool IsBusy() const = 0;
    // False while the device has no network.
    virtual bool IsReachable() const = 0;
};

}  // namespace cloud
