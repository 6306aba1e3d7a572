// Every change of scene after the boot: covers the screen with artwork and a tip, loads the scene and what it needs
// from the game server, and uncovers it.
#pragma once

#include <deque>

#include "game/Prelude.h"
#include "game/app/network/TaskStatus.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class UIBase;

class LoadingManager : public Singleton<LoadingManager> {
public:
    void Bind(Binder& bind) override;

    // A change that is asked for during another waits for it.
    void MoveSceneMain(bool fadeIn = true, float startValue = 0, bool rollToolTip = true);
    // The game mode is chosen first.
    void MoveSceneNormalGameScene();
    void MoveSceneArenaGameScene();
    void MoveSceneBossGameScene();
    void MoveSceneTutorialGameScene();

    // From a change's start until the screen is uncovered.
    bool IsLoading() const { return !changes.empty(); }

    // The loading screen stays until the task has finished.
    void AddLoadingTask(Task task, Callback actionOnSuccess = {}, Callback actionOnFail = {});

    // Raised when the loading screen starts to close, and then emptied: a scene subscribes its set-up as it starts.
    Event<> ActionOnCompleteLoading;
    // The run's opponents or its boss are known, so the round banner can show them.
    Event<> EventOnOpponentsKnown;

private:
    struct Change {
        std::string targetScene;
        bool fadeIn = true;
        // These three stay as they were when empty.
        std::string targetBG;
        void (LoadingManager::*actionLoadingTask)() = nullptr;
        std::optional<float> startValue;
        bool rollToolTip = true;
    };

    void Move(Change change);
    Routine EnumChanges();
    Routine StartLoading(Change change);
    Routine SceneAsyncLoad(std::string targetScene);
    Routine EndLoading();
    Routine FadeOverlay(float alpha);
    void SetProgress(float progress);

    void FetchOpponents();
    void AnnounceOpponents() { EventOnOpponentsKnown.Raise(); }
    void PlayLobbyMusic();

    // The first is under way.
    std::deque<Change> changes;
    std::vector<TaskStatus> loadingTasks;
    void (LoadingManager::*actionLoadingTask)() = nullptr;
    float startValue = 0;
    std::string targetBG;

    Ref<Text> textPCurrentLoadingPercent;
    Ref<Text> textPLoadingToolTip;
    // Holds the artwork, a file of templates/artwork, while it shows.
    Ref<Object> imageLoadingBG;
    Ref<UIBase> panelLoadingBar;
    Ref<Image> imageLoadingBar;
    Ref<Object> panelEffect;
    Ref<Image> imageFade;
};

}  // namespace game
