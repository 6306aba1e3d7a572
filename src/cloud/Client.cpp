#include "cloud/Client.h"

#include <chrono>
#include <limits>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace cloud {
namespace {

using engine::Time;
using engine::Timebase;

constexpr std::chrono::seconds patienceAtExit{5};

Client* current = nullptr;

const engine::PhaseHook serve(engine::Phase::Network, [] {
    if (current) current->Serve();
});

// The same node, or one below it.
bool IsWithin(const std::string& target, const std::string& outer) {
    return target.starts_with(outer) && (target.size() == outer.size() || target[outer.size()] == '/');
}

// A wrong name, password or code at a sign-in is no ending of one.
bool EndsSignIn(const Request& request, const Response& response) {
    return response.status == Response::Unauthorized && !request.target.starts_with("/auth/");
}

}  // namespace

struct Client::Call {
    // Without the token and the number, which each sending adds afresh.
    Request request;
    OnResponse done;
    bool numbered = false;
    bool kept = false;
    std::string account;
    WriteStamp stamp;
    // In flight when another sign-in began: unless it is stored, it goes back into the file.
    bool setAside = false;

    KeptWrite Kept() const { return {request.target, request.body, account, stamp}; }
};

struct Client::Attempt {
    std::shared_ptr<Call> call;
    double deadline = 0;
    bool finished = false;
};

Client::Client(std::unique_ptr<Transport> transport, std::filesystem::path keptFile, std::vector<KeptWrite> unkept)
    : transport(std::move(transport)), keptFile(std::move(keptFile)) {
    if (current) throw std::logic_error("there is a cloud client already");
    current = this;
    if (unkept.empty()) {
        if (!this->keptFile.empty()) leftovers = ReadKeptWrites(this->keptFile);
    } else {
        leftovers = std::move(unkept);
        KeepSoon();
    }
}

Client::~Client() {
    Close();
}

std::vector<KeptWrite> Client::Close() {
    if (std::exchange(closing, true)) return {};
    analytics.Flush();
    // One more try for what waits, as the network may be back.
    if (resendAt) Next();
    const auto deadline = std::chrono::steady_clock::now() + patienceAtExit;
    while (!inFlight.empty() && std::chrono::steady_clock::now() < deadline) {
        transport->Poll();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    SaveKept();
    database.CloseWatches();
    current = nullptr;
    return saveFileAt ? AllKept() : std::vector<KeptWrite>{};
}

bool Client::Exists() {
    return current != nullptr;
}

Client& Client::Current() {
    if (!current) throw std::logic_error("there is no cloud client");
    return *current;
}

bool Client::IsReachable() {
    return current && current->transport->IsReachable();
}

bool Client::IsBusy() {
    return current && !current->inFlight.empty();
}

bool Client::HasUnsent() {
    return current && (!current->Leftovers().empty() ||
                       std::ranges::any_of(current->queue, [](const auto& call) { return call->kept; }));
}

void Client::Send(Request request, OnResponse done) {
    Dispatch(std::make_shared<Call>(Call{std::move(request), std::move(done)}));
}

void Client::SendInOrder(Request request, OnResponse done) {
    Enqueue(std::make_shared<Call>(Call{std::move(request), std::move(done)}));
}

void Client::Write(Request request, OnResponse done, bool keep) {
    const auto call = std::make_shared<Call>(
        Call{std::move(request), std::move(done), true, keep, accounts.uid, accounts.NextStamp()});
    if (keep) TakePlaceOfWaiting(*call);
    Enqueue(call);
}

std::shared_ptr<void> Client::Watch(Request request, Transport::OnValue onValue, OnResponse onEnd) {
    Authorize(request);
    const Request asked = request;
    return transport->Watch(
        std::move(request),
        [this, onValue](const std::string& json) {
            if (!closing) engine::Guard([&] { onValue(json); });
        },
        [this, asked, onEnd](const Response& response) {
            if (EndsSignIn(asked, response) && !closing) signedOut.Raise();
            onEnd(response);
        });
}

std::vector<KeptWrite> Client::Leftovers() const {
    std::vector<KeptWrite> own;
    std::ranges::copy_if(leftovers, std::back_inserter(own),
                         [&](const auto& write) { return write.BelongsTo(accounts.uid); });
    return own;
}

void Client::SendLeftovers(const KeptCheck& isToBeSent) {
    std::vector<KeptWrite> strange;
    const bool idle = queue.empty();
    for (KeptWrite& write : Leftovers()) {
        if (!isToBeSent(write)) {
            engine::Log::Warning("a kept write of {} is not to be sent, and was set aside: {}", write.target,
                                 write.body);
            strange.push_back(std::move(write));
            continue;
        }
        // One that an older game kept has no stamp. It is older than anything this sign-in writes, so it goes as the
        // sign-in's first, which the store refuses behind any write made since; and the file keeps it so from here on.
        if (!write.stamp.IsSet()) write.stamp = accounts.FirstStamp();
        queue.push_back(std::make_shared<Call>(Call{{"PUT", std::move(write.target), {}, std::move(write.body)},
                                                    {},
                                                    true,
                                                    true,
                                                    std::move(write.account),
                                                    write.stamp}));
    }
    if (!strange.empty() && !keptFile.empty()) SetAsideKeptWrites(keptFile, strange);
    DropLeftovers();
    SaveKept();
    if (idle && !queue.empty()) Next();
}

void Client::DropLeftovers() {
    std::erase_if(leftovers, [&](const auto& write) { return write.BelongsTo(accounts.uid); });
    KeepSoon();
}

void Client::SetAsideKept() {
    const bool frontInFlight = !queue.empty() && !resendAt;
    std::erase_if(queue, [&](const std::shared_ptr<Call>& call) {
        if (!call->kept || (frontInFlight && call == queue.front())) return false;
        leftovers.push_back(call->Kept());
        return true;
    });
    if (frontInFlight && queue.front()->kept) queue.front()->setAside = true;
    resendAt.reset();
    resendDelay = FirstResendDelay;
    KeepSoon();
    if (!frontInFlight && !queue.empty()) Next();
}

// A kept write is in the file before it is sent, where there is room.
void Client::Enqueue(std::shared_ptr<Call> call) {
    const bool tryNow = queue.empty() || (resendAt && !call->kept);
    const bool kept = call->kept;
    queue.push_back(std::move(call));
    if (kept) SaveKept();
    if (tryNow) Next();
}

// Whatever a write replaces whole is no longer worth sending, as long as no call that must see it comes after it.
void Client::TakePlaceOfWaiting(Call& call) {
    std::vector<OnResponse> answered;
    const size_t inFlightHead = resendAt ? 0 : 1;
    for (size_t i = queue.size(); i-- > inFlightHead;) {
        const Call& waiting = *queue[i];
        if (!waiting.kept) break;
        if (!IsWithin(waiting.request.target, call.request.target)) continue;
        if (waiting.done) answered.insert(answered.begin(), waiting.done);
        queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (answered.empty()) return;
    if (call.done) answered.push_back(std::move(call.done));
    call.done = [answered](const Response& response) {
        for (const OnResponse& each : answered) engine::Guard([&] { each(response); });
    };
}

void Client::Serve() {
    transport->Poll();
    while (!inFlight.empty() && Time::HasReached(inFlight.front()->deadline, Timebase::Real)) {
        const std::shared_ptr<Attempt> late = inFlight.front();
        Finish(*late, {0, "timed out"});
    }
    if (resendAt && Time::HasReached(*resendAt, Timebase::Real)) Next();
    if (saveFileAt && Time::HasReached(*saveFileAt, Timebase::Real)) SaveKept();
    database.Serve();
    analytics.Serve();
}

void Client::Dispatch(const std::shared_ptr<Call>& call) {
    Request request = call->request;
    Authorize(request);
    if (call->numbered) request.headers.emplace_back("Sequence", std::to_string(++sequence));
    if (call->stamp.IsSet())
        request.headers.emplace_back("Stamp", fmt::format("{}.{}", call->stamp.signIn, call->stamp.write));
    const auto attempt = std::make_shared<Attempt>(Attempt{call, Time::Now(Timebase::Real) + TimeOut});
    inFlight.push_back(attempt);
    transport->Send(std::move(request), [this, attempt](const Response& response) { Finish(*attempt, response); });
}

void Client::Finish(Attempt& attempt, const Response& response) {
    if (std::exchange(attempt.finished, true)) return;
    std::erase_if(inFlight, [&](const auto& each) { return each.get() == &attempt; });
    const std::shared_ptr<Call> call = attempt.call;
    const bool signInEnded = EndsSignIn(call->request, response);
    const bool waits = call->kept && (response.IsPassing() || signInEnded);
    if (waits && call->setAside) {
        leftovers.push_back(call->Kept());
        queue.pop_front();
        KeepSoon();
        if (!queue.empty()) Next();
        return;
    }
    if (signInEnded && !closing) signedOut.Raise();
    if (waits) return signInEnded ? HoldUntilSignIn(response) : KeepForLater(response);

    if (call->kept) resendDelay = FirstResendDelay;
    // The store has something newer from this account, written by this device or another since: nothing is lost.
    if (call->kept && response.status == Response::Stale)
        engine::Log::Warning("{} was dropped, as a later write is stored already", call->request.target);
    if (!closing) {
        if (response.status == Response::SignedInElsewhere) signedInElsewhere.Raise();
        if (call->done) engine::Guard([&] { call->done(response); });
    }
    // Only now, so that what follows a sign-in carries its token; and the file first, so that it holds only what still
    // waits before anything else is sent.
    if (!queue.empty() && queue.front() == call) {
        queue.pop_front();
        if (call->kept) SaveKept();
        if (!queue.empty()) Next();
    }
}

// The write stays first in line. What cannot wait for it fails as it did, since the network is just as bad for it.
void Client::KeepForLater(const Response& response) {
    engine::Log::Warning("{} is kept, to be sent again: {}", queue.front()->request.target, ErrorOf(response));
    resendAt = Time::Now(Timebase::Real) + resendDelay;
    resendDelay = std::min(resendDelay * 2, LongestResendDelay);
    FailWhatCannotWait(response);
}

// Only a new token cures it: the write stays first in line until its account signs in again, which sets it aside to be
// judged as any that an earlier run left. A call behind it tries it again, and finds out whether it still holds.
void Client::HoldUntilSignIn(const Response& response) {
    engine::Log::Warning("{} waits for its account to sign in again: {}", queue.front()->request.target,
                         ErrorOf(response));
    resendAt = std::numeric_limits<double>::infinity();
    resendDelay = FirstResendDelay;
    FailWhatCannotWait(response);
}

void Client::FailWhatCannotWait(const Response& response) {
    if (closing) return;
    std::vector<std::shared_ptr<Call>> failed;
    std::erase_if(queue, [&](const auto& call) {
        if (call->kept) return false;
        failed.push_back(call);
        return true;
    });
    for (const auto& call : failed) {
        if (call->done) engine::Guard([&] { call->done(response); });
    }
}

void Client::Next() {
    resendAt.reset();
    if (!queue.empty()) Dispatch(queue.front());
}

void Client::Authorize(Request& request) const {
    if (accounts.IsSignedIn()) request.headers.emplace_back("Authorization", "Bearer " + accounts.token);
}

std::vector<KeptWrite> Client::AllKept() const {
    std::vector<KeptWrite> writes = leftovers;
    for (const auto& call : queue) {
        if (call->kept) writes.push_back(call->Kept());
    }
    return writes;
}

void Client::KeepSoon() {
    saveFileAt = Time::Now(Timebase::Real);
}

// Without room, the file keeps what it held: older writes perhaps, and some since stored, which the store judges by
// their stamps when they come again. Removing it would lose what it held that the store lacks.
void Client::SaveKept() {
    const std::vector<KeptWrite> writes = AllKept();
    if (keptFile.empty() || WriteKeptWrites(keptFile, writes)) {
        saveFileAt.reset();
        // Removing the file takes no room, so it says nothing of whether there is any.
        if (!writes.empty()) outOfRoom = false;
        return;
    }
    saveFileAt = Time::Now(Timebase::Real) + KeepAgainDelay;
    if (!std::exchange(outOfRoom, true)) {
        engine::Log::Error("cannot write {}, so what waits is held in memory alone", keptFile.string());
        if (!closing) deviceFull.Raise();
    }
}

std::string ErrorOf(const Response& response) {
    return response.status <= 0 ? response.body : fmt::format("HTTP {} {}", response.status, response.body);
}

}  // namespace cloud
