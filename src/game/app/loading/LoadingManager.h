// Every change of scene after the boot: covers the screen with artwork and a tip, loads the scene and what it needs
// from the game server, and uncovers it.
#pragma once

#include "game/Prelude.h"
#include "game/app/network/TaskStatus.h"

namespace game {

class LoadingManager : public Singleton<LoadingManager> {
public:
    void MoveSceneMain(bool fadeIn = true, float startValue = 0, bool rollToolTip = true);
    // The game mode is chosen first.
    void MoveSceneNormalGameScene();
    void MoveSceneArenaGameScene();
    void MoveSceneBossGameScene();
    void MoveSceneTutorialGameScene();

    // The loading screen stays until the task has finished.
    void AddLoadingTask(Task task, Callback actionOnSuccess = {}, Callback actionOnFail = {});

    // Raised when the loading screen starts to close, and then emptied: a scene subscribes its set-up as it starts.
    Event<> ActionOnCompleteLoading;
};

}  // namespace game
