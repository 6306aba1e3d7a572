/*
 * Runs coroutines and delayed calls in turns that its caller sets off. A started routine becomes a
 * RoutineRun, whose stack holds the chain of awaited routines; Resume drives the top one until a
 * Pause records when to go on. Delayed calls wait in a list of their own until their clock reaches
 * the due time. Both end with their owner, and are dropped at the next ResumeRoutines or
 * RunDueCalls.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct DelayedCall {
    Owner owner;
    std::string name;
    double dueTime;
    Timebase base;
    std::function<void()> call;

    double Overdue() const { return Time::Now(base) - dueTime; }
};

std::vector<std::shared_ptr<RoutineRun>> runs;
std::vector<std::shared_ptr<DelayedCall>> calls;

template <class IsDue>
void ResumeThose(IsDue isDue) {
    // Goes by index and a fixed count, because a resumed routine may start others: the vector can
    // reallocate, and the newcomers are not visited in this pass.
    for (size_t i = 0, count = runs.size(); i < count; ++i) {
        RoutineRun& run = *runs[i];
        if (!run.IsOver() && isDue(run)) run.Resume();
    }
}

}  // namespace

void Routine::await_suspend(Handle caller) const {
    handle.promise().run = caller.promise().run;
    // The caller stays suspended; the loop in RoutineRun::Resume goes on with the new top of the
    // stack.
    handle.promise().run->stack.push_back(handle);
}

void Pause::await_suspend(Routine::Handle waiting) const {
    RoutineRun& run = *waiting.promise().run;
    run.pause = *this;
    run.wakeTime = Time::Now(base) + seconds;
    run.pausedFrame = Time::Frame();
    run.paused = true;
}

RoutineRun::RoutineRun(Owner owner, std::string name, Routine routine)
    : owner(owner), name(std::move(name)), root(std::move(routine)), stack{root.handle} {
    root.handle.promise().run = this;
}

void RoutineRun::Resume() {
    running = true;
    paused = false;
    while (!paused && !stack.empty()) {
        stack.back().resume();
        // The top may now be a routine that was just awaited and has not begun, so it is not done.
        // Once one finishes, the next turn resumes its caller, which rethrows its exception if
        // there was one.
        if (stack.back().done()) stack.pop_back();
    }
    running = false;
    if (stack.empty()) Guard([this] { root.await_resume(); });
    if (stack.empty() || stopped) Stop();
}

void RoutineRun::Stop() {
    stopped = true;
    // A coroutine must not be destroyed while it runs, so Resume calls Stop again afterwards.
    // Destroying the root's frame also destroys the awaited routines held in it, and the emptied
    // handle prevents a second destroy.
    if (!running && root.handle) std::exchange(root.handle, {}).destroy();
}

void Scheduler::Start(std::shared_ptr<RoutineRun> run) {
    runs.push_back(run);
    run->Resume();
}

void Scheduler::ResumeRoutines() {
    std::erase_if(runs, [](const auto& run) { return run->IsOver(); });
    ResumeThose([](const RoutineRun& run) {
        // The frame test keeps a routine that paused in this step from resuming in it, even after
        // a wait of 0 seconds.
        return !run.pause.endOfFrame && run.pausedFrame < Time::Frame() &&
               Time::HasReached(run.wakeTime, run.pause.base);
    });
}

void Scheduler::ResumeEndOfFrameRoutines() {
    ResumeThose([](const RoutineRun& run) { return run.pause.endOfFrame; });
}

void Scheduler::Schedule(Owner owner, std::string name, float delay, Timebase base, std::function<void()> call) {
    calls.push_back(std::make_shared<DelayedCall>(
        DelayedCall{owner, std::move(name), Time::Now(base) + delay, base, std::move(call)}));
}

void Scheduler::Cancel(Owner owner, std::string_view name) {
    for (const auto& call : calls) {
        // Emptied rather than erased, so that RunDueCalls skips it even when it has already been
        // collected as due.
        if (call->owner == owner && call->name == name) call->owner = nullptr;
    }
}

void Scheduler::RunDueCalls() {
    std::erase_if(calls, [](const auto& call) { return !call->owner; });
    std::vector<std::shared_ptr<DelayedCall>> due;
    for (const auto& call : calls) {
        if (Time::HasReached(call->dueTime, call->base)) due.push_back(call);
    }
    // The clocks differ, so lateness is compared instead of due times: due at 10 and now 10.5 runs
    // before due at 3 and now 3.1. Ties keep the order of scheduling.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a->Overdue() > b->Overdue(); });
    for (const auto& call : due) {
        // Clearing the owner first makes the call run once; an owner destroyed by an earlier call
        // in this loop tests false.
        if (std::exchange(call->owner, nullptr)) Guard(call->call);
    }
}

void Scheduler::Reset() {
    runs.clear();
    calls.clear();
}

}  // namespace engine
