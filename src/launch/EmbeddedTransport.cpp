/*
 * Carries the game's calls to a backend in this process through two job queues, one towards the
 * backend and one back to the game. Send and Watch fill the first, whose jobs run on the worker,
 * or inside the call itself when there is none, and put their answers on the second. Poll runs
 * those answers on its caller's thread, so a callback never runs inside Send or Watch. One mutex
 * guards both queues; the count of unanswered calls and the list of watches have no lock and
 * belong to the game's side.
 */
#include "launch/EmbeddedTransport.h"

#include "backend/Backend.h"
#include "engine/core/Log.h"

namespace launch {

// Only the main thread ever holds one, so the game's callbacks are never run or freed on the worker.
struct OpenWatch {
    cloud::Transport::OnValue onValue;
    cloud::Transport::OnResponse onEnd;
    // Empty until Poll has run the opening answer; it goes when the caller drops the handle from
    // Watch.
    std::shared_ptr<void> subscription;
};

namespace {

backend::Request ForBackend(cloud::Request request) {
    return {std::move(request.method), std::move(request.target), std::move(request.headers), std::move(request.body)};
}

cloud::Response ForGame(backend::Response response) {
    return {response.status, std::move(response.body), std::move(response.etag), response.retryAfter};
}

}  // namespace

EmbeddedTransport::EmbeddedTransport(backend::Backend& backend, Thread thread) : backend(backend) {
    if (thread == Thread::Worker) worker = std::jthread([this](std::stop_token stop) { Work(stop); });
}

EmbeddedTransport::~EmbeddedTransport() {
    // Stops and joins the worker first, so that no job still uses this object below.
    worker = {};
    for (const auto& each : watches) {
        // The game may keep its handle for longer than this object lives, and the listener behind
        // the subscription points here.
        if (const auto watch = each.lock()) watch->subscription.reset();
    }
}

void EmbeddedTransport::Send(cloud::Request request, OnResponse done) {
    ++unanswered;
    AskBackend([this, request = ForBackend(std::move(request)), done = std::move(done)]() mutable {
        TellGame([this, response = ForGame(backend.Handle(request)), done = std::move(done)] {
            // Counted down before the callback, which therefore no longer finds its own call among
            // the unanswered.
            --unanswered;
            done(response);
        });
    });
}

std::shared_ptr<void> EmbeddedTransport::Watch(cloud::Request request, OnValue onValue, OnResponse onEnd) {
    const auto held = std::make_shared<OpenWatch>(OpenWatch{std::move(onValue), std::move(onEnd)});
    std::erase_if(watches, [](const auto& each) { return each.expired(); });
    watches.push_back(held);
    // The jobs hold the watch weakly, so the caller's handle alone decides its life, and values
    // still queued after it is dropped go nowhere.
    AskBackend([this, request = ForBackend(std::move(request)), weak = std::weak_ptr(held)] {
        const auto listener = [this, weak](const std::shared_ptr<const std::string>& json) {
            TellGame([weak, json] {
                const auto watch = weak.lock();
                if (!watch) return;
                if (json) return watch->onValue(*json);
                watch->onEnd({cloud::Response::Unauthorized, R"({"error": "the sign-in has ended"})"});
            });
        };
        TellGame([weak, opened = backend.OpenWatch(request, listener)] {
            const auto watch = weak.lock();
            if (!watch) return;
            watch->subscription = opened.subscription;
            // A successful opening reports nothing itself; the values come through the listener.
            if (const cloud::Response answer = ForGame(opened.response); !answer.Ok()) watch->onEnd(answer);
        });
    });
    return held;
}

void EmbeddedTransport::Poll() {
    std::deque<Job> due;
    {
        const std::lock_guard lock(mutex);
        // Taken out under the lock but run without it, since a callback may call Send, which locks
        // the same mutex. What that adds waits for the next Poll.
        due.swap(forGame);
    }
    for (const Job& job : due) engine::Guard(job);
}

void EmbeddedTransport::AskBackend(Job job) {
    if (!worker.joinable()) return job();
    const std::lock_guard lock(mutex);
    forBackend.push_back(std::move(job));
    wake.notify_one();
}

void EmbeddedTransport::TellGame(Job job) {
    const std::lock_guard lock(mutex);
    forGame.push_back(std::move(job));
}

void EmbeddedTransport::Work(std::stop_token stop) {
    std::unique_lock lock(mutex);
    // After a stop request the wait still returns true while jobs remain, so the queue is drained
    // before the loop ends.
    while (wake.wait(lock, stop, [this] { return !forBackend.empty(); })) {
        const Job job = std::move(forBackend.front());
        forBackend.pop_front();
        // Unlocked during the job, because the job itself calls TellGame, which takes this mutex.
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace launch
