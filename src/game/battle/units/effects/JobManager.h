// Runs delayed actions in game time. The expiries of timed buffs are kept apart from the rest, so that a new round can
// drop them all at once.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/Prelude.h"

namespace game {

struct Buff;

class Job {
public:
    // Throws std::invalid_argument without an action.
    Job(std::function<void()> action, float delay);

    // Counts this frame, and runs the action once the delay has passed.
    void Step();
    void Cancel() { action = nullptr; }
    bool IsPending() const { return action != nullptr; }

private:
    std::function<void()> action;
    float delay;
    float timer = 0;
};

class JobManager : public Singleton<JobManager> {
public:
    void AddJob(Job job);
    void AddBuffJob(std::shared_ptr<const Buff> buff, Job job);
    void RemoveBuffJob(const Buff& buff);
    void ClearBuffJobs();

protected:
    void Update() override;

private:
    struct Entry {
        Job job;
        std::shared_ptr<const Buff> buff;
    };
    static void StepAll(std::vector<Entry>& entries);

    std::vector<Entry> jobs;
    std::vector<Entry> buffJobList;
};

}  // namespace game
