// The game's way out. The program makes one, after the World and the Settings and before the first scene. It is served
// in each step's network phase, so answers come on the main thread and nothing blocks a frame.
//
// It keeps the writes that the store has not taken (its queue's, and those an earlier run or another sign-in left) in
// one file, rewritten whenever they change and there is room; without room the file keeps what it held. It sends each
// write stamped with its sign-in and its place among that sign-in's writes, and keeps the stamp however often and
// however late it sends it, so the store itself refuses one that a later stored write has passed. It drops a write only
// when the store has taken or refused it, when the game judges an earlier run's to be outdated, or when a later write
// of the same node, or of one that holds it, takes its place.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "cloud/Accounts.h"
#include "cloud/Analytics.h"
#include "cloud/Database.h"
#include "cloud/KeptWrites.h"
#include "cloud/Transport.h"
#include "engine/core/Event.h"

namespace cloud {

class Client {
public:
    using OnResponse = Transport::OnResponse;

    // Seconds of real time after which a call fails with status 0.
    static constexpr double TimeOut = 15;

    // Seconds of real time before a write that the store could not take is sent again, at first and at most.
    static constexpr double FirstResendDelay = 1;
    static constexpr double LongestResendDelay = 30;
    // Seconds of real time between tries to keep what waits, while the device has no room for it.
    static constexpr double KeepAgainDelay = 5;

    // Writes that are not yet stored are kept in `keptFile`, if there is one, and those an earlier run left there are
    // held until the game sends or drops them. What Close gave is believed over the file, which it may lag behind.
    explicit Client(std::unique_ptr<Transport> transport, std::filesystem::path keptFile = {},
                    std::vector<KeptWrite> unkept = {});
    // Waits, for a few seconds at most, until queued writes and analytics are out; what is still unsent stays in the
    // file. No callback of the game runs.
    ~Client();
    // As the destructor, once. Gives every write that still waits when the file could not be written with them for
    // want of room, and otherwise nothing: for a new start in the same process, which would otherwise find the file as
    // it is.
    std::vector<KeptWrite> Close();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    static bool Exists();
    // Throws when there is none.
    static Client& Current();

    static bool IsReachable();
    // Whether any call is unanswered; watches do not count.
    static bool IsBusy();
    // Whether a write of the signed-in account is waiting for the store, also one that an earlier run left.
    static bool HasUnsent();

    // These add the account's token, and call `done` once, in a later step; one that is not answered before the game
    // quits calls nothing.
    void Send(Request request, OnResponse done);
    // Waits for the answers to all calls that were sent this way before it. While a kept write waits to be sent
    // again, the network is tried at once, and a passing failure of that write is this call's failure too.
    void SendInOrder(Request request, OnResponse done);
    // In order, and numbered so that one that timed out cannot land after its successor; stamped so that the store can
    // tell it from any other write of the account, whenever it is sent. A kept write that fails for a passing reason
    // (no answer, 429, 5xx) is sent again until it is stored or refused, and `done` waits for that; a later kept write
    // of the same target, or of one that holds it, takes its place and answers for it. A kept write belongs to the
    // signed-in account, and is kept in the file before it is sent. It replaces what the store holds, so a device
    // without room for the file sends it all the same, holds it in memory while it waits, and keeps it in the file once
    // there is room. One refused because the sign-in has ended waits for its account's next sign-in.
    void Write(Request request, OnResponse done, bool keep);

    // The signed-in account's writes that wait for the game to tell whether they still apply: those an earlier run
    // left, and those set aside when another sign-in began. Another account's wait for it, in the file.
    std::vector<KeptWrite> Leftovers() const;
    // Whether a kept write is to be sent: one that the game would itself make, and that still applies. It says why not.
    using KeptCheck = std::function<bool(const KeptWrite& write)>;
    // Queues them behind what is queued, with the stamps they were made with, so the store refuses one that a later
    // write has passed. Those that fail the check are set aside, beside the file.
    void SendLeftovers(const KeptCheck& isToBeSent);
    void DropLeftovers();

    std::shared_ptr<void> Watch(Request request, Transport::OnValue onValue, OnResponse onEnd);

    // The work of one step.
    void Serve();

    Accounts accounts{*this};
    Database database{*this};
    Analytics analytics{*this};

    // The backend refused a call because the account has since signed in on another device.
    engine::Event<> signedInElsewhere;
    // The backend no longer takes this sign-in: an operator ended it, or it lapsed. Signing in again cures it.
    engine::Event<> signedOut;
    // The device has no room to keep what waits, raised once each time it runs out: until a write of the file succeeds.
    engine::Event<> deviceFull;

private:
    friend class Accounts;
    struct Call;
    struct Attempt;

    void Enqueue(std::shared_ptr<Call> call);
    void TakePlaceOfWaiting(Call& call);
    void Dispatch(const std::shared_ptr<Call>& call);
    void Finish(Attempt& attempt, const Response& response);
    void KeepForLater(const Response& response);
    void HoldUntilSignIn(const Response& response);
    void FailWhatCannotWait(const Response& response);
    void Next();
    void Authorize(Request& request) const;
    // Before a sign-in, which would send them with another token: what waits goes back into the file, to be judged
    // when its account signs in again.
    void SetAsideKept();
    // All that waits: what an earlier run left, then the queue.
    std::vector<KeptWrite> AllKept() const;
    void KeepSoon();
    // Writes the file with all that waits, or says once for each time the device runs out of room that it cannot.
    void SaveKept();

    std::unique_ptr<Transport> transport;
    std::vector<std::shared_ptr<Attempt>> inFlight;
    // The first is in flight, or is a kept write that waits until `resendAt`, which is never for one that waits for a
    // sign-in.
    std::deque<std::shared_ptr<Call>> queue;
    std::optional<double> resendAt;
    double resendDelay = FirstResendDelay;
    int64_t sequence = 0;

    std::filesystem::path keptFile;
    std::vector<KeptWrite> leftovers;
    // While the file lags behind what waits: when to write it next.
    std::optional<double> saveFileAt;
    // From a failed write of the file to the next that succeeds.
    bool outOfRoom = false;
    bool closing = false;
};

// What went wrong, for the log.
std::string ErrorOf(const Response& response);

}  // namespace cloud
