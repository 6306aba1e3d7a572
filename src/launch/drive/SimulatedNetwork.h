// The network between a driven game and its backend. Answers take a fixed number of steps however long they really
// took, and a script can slow them down, break them or pull the plug.
#pragma once

#include <chrono>
#include <functional>
#include <map>

#include "cloud/Transport.h"

namespace launch {

struct NetworkConditions {
    static constexpr int UsualDelaySteps = 3;

    // The next call whose path starts with `prefix`, of that method if one is given, gets `answer` in place of the
    // backend's.
    struct Failure {
        std::string method;
        std::string prefix;
        cloud::Response answer;

        bool Meets(const cloud::Request& request) const {
            return (method.empty() || request.method == method) && request.target.starts_with(prefix);
        }
    };

    bool up = true;
    int delaySteps = UsualDelaySteps;
    std::vector<Failure> failing;
    // Told of each call that reached the backend, with the backend's answer, before the game hears of it: also when
    // the game ends first.
    std::function<void(const cloud::Request&, const cloud::Response&)> onBackendAnswer;
};

class SimulatedNetwork : public cloud::Transport {
public:
    // The conditions must outlive it.
    SimulatedNetwork(std::unique_ptr<cloud::Transport> real, NetworkConditions& conditions);

    void Send(cloud::Request request, OnResponse done) override;
    std::shared_ptr<void> Watch(cloud::Request request, OnValue onValue, OnResponse onEnd) override;
    void Poll() override;
    bool IsBusy() const override { return unanswered > 0; }
    bool IsReachable() const override { return conditions.up; }

private:
    struct Watcher {
        OnValue onValue;
        OnResponse onEnd;
        std::shared_ptr<void> real;
        bool ended = false;

        void End(const cloud::Response& why);
    };

    void Deliver(std::function<void()> delivery);
    void WaitForRealAnswers();

    std::unique_ptr<cloud::Transport> real;
    NetworkConditions& conditions;
    int unanswered = 0;
    std::chrono::steady_clock::time_point patienceEnds;
    std::vector<std::weak_ptr<Watcher>> watchers;

    // Counted in polls and not in the world's steps, which stand still while the game quits.
    int64_t now = 0;
    std::multimap<int64_t, std::function<void()>> deliveries;
};

}  // namespace launch
