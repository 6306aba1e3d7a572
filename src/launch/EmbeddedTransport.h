// The way to a backend inside this process.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "cloud/Transport.h"

namespace backend {
class Backend;
}

namespace launch {

class EmbeddedTransport : public cloud::Transport {
public:
    // A worker thread keeps the disk out of the player's frames; the caller's own makes a run repeat exactly.
    enum class Thread { Worker, Caller };

    // The backend must outlive it.
    EmbeddedTransport(backend::Backend& backend, Thread thread);
    // Finishes the calls that it has taken.
    ~EmbeddedTransport() override;

    void Send(cloud::Request request, OnResponse done) override;
    std::shared_ptr<void> Watch(cloud::Request request, OnValue onValue, OnResponse onEnd) override;
    void Poll() override;
    bool IsBusy() const override { return unanswered > 0; }
    bool IsReachable() const override { return true; }

private:
    using Job = std::function<void()>;

    void AskBackend(Job job);
    void TellGame(Job job);
    void Work(std::stop_token stop);

    backend::Backend& backend;
    int unanswered = 0;
    std::vector<std::weak_ptr<struct OpenWatch>> watches;

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<Job> forBackend;
    std::deque<Job> forGame;
    std::jthread worker;
};

}  // namespace launch
