/*
 * Settles a shared result once and runs the waiting continuations in the order they were added.
 */
#include "cloud/Task.h"

#include <utility>

#include "engine/core/Log.h"

namespace cloud {

Task Task::Completed(bool result) {
    Task task;
    task.Complete(result);
    return task;
}

void Task::Complete(bool result) const {
    if (IsCompleted()) return;
    state->result = result;
    // The result is already set and the list emptied, so a continuation that calls Then runs its
    // function at once and leaves this loop undisturbed.
    for (const auto& next : std::exchange(state->continuations, {})) engine::Guard([&] { next(result); });
}

void Task::Then(std::function<void(bool)> next) const {
    if (IsCompleted()) return next(Result());
    state->continuations.push_back(std::move(next));
}

}  // namespace cloud
