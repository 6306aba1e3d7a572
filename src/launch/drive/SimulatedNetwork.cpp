/*
 * Passes requests to a real transport and hands the answers to the game a set number of polls
 * later. Send and Watch give their callbacks to Deliver, which files them under the poll they are
 * due in, and Poll runs them, so none is called from inside Send or Watch. While the network is
 * down, or when a scripted failure matches, a request gets a made-up answer and does not reach the
 * backend.
 */
#include "launch/drive/SimulatedNetwork.h"

#include <thread>

#include "cloud/Client.h"
#include "engine/core/Log.h"

namespace launch {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const cloud::Response noNetwork{0, "no network"};

}  // namespace

SimulatedNetwork::SimulatedNetwork(std::unique_ptr<cloud::Transport> real, NetworkConditions& conditions)
    : real(std::move(real)), conditions(conditions) {}

void SimulatedNetwork::Send(cloud::Request request, OnResponse done) {
    // Counted until the answer is delivered and not just received, so IsBusy stays true through
    // the delay. The count drops before `done` runs, which may send the next request.
    ++unanswered;
    const auto answer = [this, done = std::move(done)](const cloud::Response& response) {
        Deliver([this, done, response] {
            --unanswered;
            done(response);
        });
    };
    if (!conditions.up) return answer(noNetwork);

    const auto failure =
        std::ranges::find_if(conditions.failing, [&](const auto& failure) { return failure.Meets(request); });
    if (failure != conditions.failing.end()) {
        // Copied before the erase destroys it. Each failure serves one call, so two alike fail two
        // calls in turn.
        const cloud::Response failed = failure->answer;
        conditions.failing.erase(failure);
        return answer(failed);
    }
    patienceEnds = Clock::now() + std::chrono::seconds(static_cast<int>(cloud::Client::TimeOut));
    const auto told = [this, request, answer](const cloud::Response& response) {
        if (conditions.onBackendAnswer) conditions.onBackendAnswer(request, response);
        answer(response);
    };
    real->Send(std::move(request), told);
}

std::shared_ptr<void> SimulatedNetwork::Watch(cloud::Request request, OnValue onValue, OnResponse onEnd) {
    // The caller holds the watch: everything here keeps only weak pointers, so dropping the handle
    // ends it, and deliveries still queued for it do nothing.
    const auto held = std::make_shared<Watcher>(Watcher{std::move(onValue), std::move(onEnd)});
    const std::weak_ptr weak = held;
    std::erase_if(watchers, [](const auto& each) { return each.expired(); });
    watchers.push_back(weak);
    if (!conditions.up) return held;

    const auto passValue = [this, weak](const std::string& json) {
        Deliver([weak, json] {
            if (const auto watcher = weak.lock(); watcher && !watcher->ended) watcher->onValue(json);
        });
    };
    const auto passEnd = [this, weak](const cloud::Response& why) {
        Deliver([weak, why] {
            if (const auto watcher = weak.lock()) watcher->End(why);
        });
    };
    held->real = real->Watch(std::move(request), passValue, passEnd);
    return held;
}

void SimulatedNetwork::Watcher::End(const cloud::Response& why) {
    // The flag lets onEnd run once, even if the network goes down while the backend's own ending
    // is still queued.
    real.reset();
    if (!std::exchange(ended, true)) onEnd(why);
}

void SimulatedNetwork::Poll() {
    WaitForRealAnswers();
    if (!conditions.up) {
        // The list is emptied first, because an onEnd may start a new watch, which adds to it.
        for (const auto& each : std::exchange(watchers, {})) {
            if (const auto watcher = each.lock()) watcher->End(noNetwork);
        }
    }
    ++now;
    // Each delivery leaves the map before it runs, so it may file others. Those due in the same
    // poll run in the order they were filed.
    while (!deliveries.empty() && deliveries.begin()->first <= now)
        engine::Guard(deliveries.extract(deliveries.begin()).mapped());
}

void SimulatedNetwork::Deliver(std::function<void()> delivery) {
    // With a delay of 3, something filed at 5 is due at 8. A delay shortened meanwhile lets later
    // answers overtake earlier ones.
    deliveries.emplace(now + conditions.delaySteps, std::move(delivery));
}

void SimulatedNetwork::WaitForRealAnswers() {
    // Holds the game still in real time, so that a slow backend costs no extra steps, but no
    // longer than the latest request's time-out.
    for (real->Poll(); real->IsBusy() && Clock::now() < patienceEnds; real->Poll()) std::this_thread::sleep_for(200us);
}

}  // namespace launch
