#include "cloud/Client.h"

#include <chrono>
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

}  // namespace

struct Client::Call {
    Request request;
    OnResponse done;
    double deadline = 0;
    bool finished = false;
};

Client::Client(std::unique_ptr<Transport> transport) : transport(std::move(transport)) {
    if (current) throw std::logic_error("there is a cloud client already");
    current = this;
}

Client::~Client() {
    closing = true;
    analytics.Flush();
    const auto deadline = std::chrono::steady_clock::now() + patienceAtExit;
    while (!inFlight.empty() && std::chrono::steady_clock::now() < deadline) {
        transport->Poll();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    database.CloseWatches();
    current = nullptr;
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

void Client::Send(Request request, OnResponse done) {
    Dispatch(std::make_shared<Call>(Call{std::move(request), std::move(done)}));
}

void Client::SendInOrder(Request request, OnResponse done) {
    queue.push_back(std::make_shared<Call>(Call{std::move(request), std::move(done)}));
    if (queue.size() == 1) Dispatch(queue.front());
}

std::shared_ptr<void> Client::Watch(Request request, Transport::OnValue onValue, OnResponse onEnd) {
    Authorize(request);
    return transport->Watch(
        std::move(request),
        [this, onValue](const std::string& json) {
            if (!closing) engine::Guard([&] { onValue(json); });
        },
        std::move(onEnd));
}

void Client::Serve() {
    transport->Poll();
    while (!inFlight.empty() && Time::HasReached(inFlight.front()->deadline, Timebase::Real)) {
        const std::shared_ptr<Call> late = inFlight.front();
        Finish(*late, {0, "timed out"});
    }
    database.Serve();
    analytics.Serve();
}

void Client::Dispatch(const std::shared_ptr<Call>& call) {
    Authorize(call->request);
    call->deadline = Time::Now(Timebase::Real) + TimeOut;
    inFlight.push_back(call);
    transport->Send(std::move(call->request), [this, call](const Response& response) { Finish(*call, response); });
}

void Client::Finish(Call& call, const Response& response) {
    if (std::exchange(call.finished, true)) return;
    std::erase_if(inFlight, [&](const auto& each) { return each.get() == &call; });
    if (!closing) {
        if (response.status == Response::SignedInElsewhere) signedInElsewhere.Raise();
        if (call.done) engine::Guard([&] { call.done(response); });
    }
    // Only now, so that what follows a sign-in carries its token.
    if (!queue.empty() && queue.front().get() == &call) {
        queue.pop_front();
        if (!queue.empty()) Dispatch(queue.front());
    }
}

void Client::Authorize(Request& request) const {
    if (accounts.IsSignedIn()) request.headers.emplace_back("Authorization", "Bearer " + accounts.token);
}

std::string ErrorOf(const Response& response) {
    return response.status == 0 ? response.body : fmt::format("HTTP {} {}", response.status, response.body);
}

}  // namespace cloud
