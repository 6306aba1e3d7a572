/*
 * Counts delayed actions down once per frame and drops them when they have run or been cancelled.
 * Cancelling only empties the action; StepAll erases the entry after its pass, so an action may
 * cancel other jobs during it.
 */
#include "game/battle/units/effects/JobManager.h"

#include <stdexcept>

namespace game {

REGISTER_COMPONENT(JobManager);

Job::Job(std::function<void()> action, float delay) : action(std::move(action)), delay(delay) {
    if (!this->action) throw std::invalid_argument("action");
}

void Job::Step() {
    timer += Time::Delta();
    // Taken out first: the action may add jobs, and so move this one.
    if (action && timer >= delay) Guard(std::exchange(action, nullptr));
}

void JobManager::AddJob(Job job) {
    jobs.push_back({std::move(job), nullptr});
}

void JobManager::AddBuffJob(std::shared_ptr<const Buff> buff, Job job) {
    buffJobList.push_back({std::move(job), std::move(buff)});
}

void JobManager::RemoveBuffJob(const Buff& buff) {
    for (Entry& entry : buffJobList) {
        if (entry.buff.get() == &buff) entry.job.Cancel();
    }
}

void JobManager::ClearBuffJobs() {
    for (Entry& entry : buffJobList) entry.job.Cancel();
}

void JobManager::Update() {
    StepAll(jobs);
    StepAll(buffJobList);
}

void JobManager::StepAll(std::vector<Entry>& entries) {
    // The count is taken beforehand, so jobs added by an action wait for the next frame; indexing
    // still works if the vector grows.
    for (size_t i = 0, count = entries.size(); i < count; ++i) entries[i].job.Step();
    std::erase_if(entries, [](const Entry& entry) { return !entry.job.IsPending(); });
}

}  // namespace game
