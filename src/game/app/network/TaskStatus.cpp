/*
 * Takes the finished tasks out of the list, then runs the action for each one's outcome in the
 * order they were listed.
 */
#include "game/app/network/TaskStatus.h"

#include "engine/core/Log.h"

namespace game {

bool RunFinishedTasks(std::vector<TaskStatus>& tasks) {
    const auto finishedPart =
        std::ranges::stable_partition(tasks, [](const TaskStatus& each) { return !each.task.IsCompleted(); });
    // Copied out and erased before any action runs, since an action that adds to the list could
    // invalidate iterators into it.
    const std::vector<TaskStatus> finished(finishedPart.begin(), finishedPart.end());
    tasks.erase(finishedPart.begin(), finishedPart.end());
    for (const TaskStatus& each : finished) {
        if (const Callback& action = each.task.Result() ? each.ActionOnSuccess : each.ActionOnFail)
            engine::Guard(action);
    }
    return !finished.empty();
}

}  // namespace game
