// A task that somebody waits for, and what follows it.
#pragma once

#include <vector>

#include "game/data/record/Callback.h"

namespace game {

struct TaskStatus {
    Task task;
    // Whether the screen takes no touches meanwhile.
    bool OpenClickBump = false;
    Callback ActionOnSuccess;
    Callback ActionOnFail;
};

// Drops the finished tasks and runs the action that fits each, which may list more. False when none had finished.
bool RunFinishedTasks(std::vector<TaskStatus>& tasks);

}  // namespace game
