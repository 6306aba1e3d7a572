/*
 * Works through scene changes one at a time from a queue. The MoveScene methods describe a change
 * and hand it to Move, which starts the EnumChanges routine if none is running. For each change
 * the routine covers the screen, loads the scene, runs the loading task, waits for loadingTasks to
 * empty and uncovers the screen. A change stays at the front of the queue until it is over.
 * Artwork, task and bar start are remembered, so a change that leaves one out takes the last one
 * set.
 */
#include "game/app/loading/LoadingManager.h"

#include "engine/animation/Tween.h"
#include "engine/content/Scenes.h"
#include "engine/device/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/network/BattleRequests.h"
#include "game/app/sound/SoundManager.h"
#include "game/app/text/Format.h"
#include "game/app/ui/UIBase.h"
#include "game/app/ui/UIPopup.h"
#include "game/battle/stage/flow/GameModeManager.h"
#include "game/data/Player.h"
#include "game/data/tables/LocalDataBase.h"

namespace game {

namespace {

constexpr float fadeSeconds = 1;
constexpr float holdSeconds = 0.5f;
// A background load's progress stops here until it is done.
constexpr float loadedProgress = 0.9f;

// A mode without artwork gives an empty name, with which StartLoading keeps the last artwork.
std::string LeagueArtwork(GameMode mode) {
    switch (mode) {
        case GameMode::Normal: return "NormalGame";
        case GameMode::Tween: return "NormalGameTween";
        case GameMode::Buff: return "NormalGameBuff";
        default: return "";
    }
}

}  // namespace

REGISTER_COMPONENT(LoadingManager);

void LoadingManager::Bind(Binder& bind) {
    bind.Field("textPCurrentLoadingPercent", textPCurrentLoadingPercent);
    bind.Field("textPLoadingToolTip", textPLoadingToolTip);
    bind.Field("imageLoadingBG", imageLoadingBG);
    bind.Field("panelLoadingBar", panelLoadingBar);
    bind.Field("imageLoadingBar", imageLoadingBar);
    bind.Field("panelEffect", panelEffect);
    bind.Field("imageFade", imageFade);
}

void LoadingManager::MoveSceneMain(bool fadeIn, float barStart, bool rollToolTip) {
    Move({"Main", fadeIn, "Main", &LoadingManager::PlayLobbyMusic, barStart, rollToolTip});
}

void LoadingManager::MoveSceneNormalGameScene() {
    // The artwork is settled now, but FetchOpponents reads the mode only once the scene is loaded,
    // so the mode must not change in between.
    Move({"NormalGame", true, LeagueArtwork(GameModeManager::instance->gameMode), &LoadingManager::FetchOpponents});
}

void LoadingManager::MoveSceneArenaGameScene() {
    Move({"ArenaGame", true, "ArenaGame", &LoadingManager::FetchOpponents});
}

void LoadingManager::MoveSceneBossGameScene() {
    Move({"BossGame", true, "BossGame", &LoadingManager::AnnounceOpponents});
}

void LoadingManager::MoveSceneTutorialGameScene() {
    Move({"TutorialGame", true, GameModeManager::instance->gameMode == GameMode::Normal ? "NormalGame" : ""});
}

// A task added while no change is under way stays in the list until the next one.
void LoadingManager::AddLoadingTask(Task task, Callback actionOnSuccess, Callback actionOnFail) {
    loadingTasks.push_back({task, false, std::move(actionOnSuccess), std::move(actionOnFail)});
}

void LoadingManager::Move(Change change) {
    // However often a scene is asked for during another change, it is loaded once.
    if (changes.size() > 1 && changes.back().targetScene == change.targetScene) changes.pop_back();
    // Only a waiting change can have been dropped, never the running one at the front. With Main
    // running and ArenaGame waiting, a second ArenaGame replaces the first, while a second Main
    // queues behind it.
    changes.push_back(std::move(change));
    // A size of 1 means that no routine is running, since a change is removed only after its
    // EndLoading. Later changes are picked up by the running loop; a second routine would load two
    // scenes at once.
    if (changes.size() == 1) StartRoutine(EnumChanges());
}

Routine LoadingManager::EnumChanges() {
    for (; !changes.empty(); changes.pop_front()) {
        co_await StartLoading(changes.front());
        co_await SceneAsyncLoad(changes.front().targetScene);
        // Runs once the new scene is loaded, and may add loading tasks, for which the loop below
        // keeps the screen covered. The list has to empty for the screen to open, so a task must
        // finish on failure too.
        if (actionLoadingTask) Guard([this] { (this->*actionLoadingTask)(); });
        while (!loadingTasks.empty()) {
            co_await NextFrame();
            RunFinishedTasks(loadingTasks);
        }
        co_await Wait(holdSeconds, Timebase::Real);
        co_await EndLoading();
    }
}

Routine LoadingManager::StartLoading(Change change) {
    if (change.rollToolTip) LocalDataBase::RollToolTip();
    if (!change.targetBG.empty()) targetBG = change.targetBG;
    if (change.actionLoadingTask) actionLoadingTask = change.actionLoadingTask;
    // A start of 0 is a value and resets the bar, as MoveSceneMain does by default; the game
    // scenes give none and keep the last.
    startValue = change.startValue.value_or(startValue);

    SoundManager::StopBGM();
    textPLoadingToolTip->text = LocalDataBase::GetToolTip();
    imageFade->object->Show();
    // The overlay closes over the old scene, the loading screen is set up behind it, and the
    // second fade reveals it. Without fadeIn neither fade is run.
    if (change.fadeIn) co_await FadeOverlay(1);
    // A fight may have been left paused, or at double speed.
    Time::SetScale(1);
    panelLoadingBar->object->Show();
    panelLoadingBar->FadeIn();
    imageLoadingBG->Show();
    // Made a child of imageLoadingBG, whose children EndLoading destroys, so artworks do not pile
    // up.
    if (!targetBG.empty()) Template("templates/artwork/" + targetBG).Instantiate(imageLoadingBG);
    if (change.fadeIn) co_await FadeOverlay(0);
}

Routine LoadingManager::SceneAsyncLoad(std::string targetScene) {
    const auto loadingOperation = Scenes::LoadInBackground(targetScene);
    while (!loadingOperation->isDone) {
        // The old scene is still running, and may change its speed again.
        Time::SetScale(1);
        // Dividing by loadedProgress makes the point where the load stops read as full: from a
        // start of 0, a progress of 0.45 shows 50%. From 0.2 the bar is full at 0.7 already, and
        // the clamp holds it there.
        SetProgress(Clamp01((startValue + loadingOperation->progress) / loadedProgress));
        co_await NextFrame();
    }
    SetProgress(1);
}

Routine LoadingManager::EndLoading() {
    SoundManager::PlaySFX("Common_GageBar");
    panelLoadingBar->FadeOut();
    SetProgress(1);
    panelEffect->Show();
    // The event is emptied before its subscribers are called, so one that subscribes anew during
    // the call is kept for the next change.
    std::exchange(ActionOnCompleteLoading, {}).Raise();

    co_await Wait(holdSeconds, Timebase::Real);
    // The overlay hides the loading screen while it is taken down, then opens on the new scene.
    // The bar returns to 0 only after its panel is hidden, so the player does not see it fall.
    co_await FadeOverlay(1);
    panelLoadingBar->object->Hide();
    imageLoadingBG->Hide();
    imageLoadingBG->DestroyChildren();
    co_await FadeOverlay(0);
    SetProgress(0);
    imageFade->object->Hide();
    panelEffect->Hide();
}

Routine LoadingManager::FadeOverlay(float alpha) {
    // Tween and wait both run in real time, so they end together whatever the time scale.
    Tween::Fade(imageFade, alpha, fadeSeconds).RealTime();
    co_await Wait(fadeSeconds, Timebase::Real);
}

void LoadingManager::SetProgress(float progress) {
    textPCurrentLoadingPercent->text = Format::Fixed(progress * 100) + "%";
    imageLoadingBar->fillAmount = progress;
}

void LoadingManager::FetchOpponents() {
    const auto onAnswer = [this](const NetworkDataList<BattleData>& opponents) {
        GameModeManager::instance->BattleDataList = std::make_shared<NetworkDataList<BattleData>>(opponents);
        // Announced only after the list is stored, so that a listener can read it.
        AnnounceOpponents();
    };
    // Clears the list, so that no opponents of an earlier run remain, and announces nothing. It
    // uses no member and so needs no WhileAlive.
    const auto onFail = [](const std::string&) {
        GameModeManager::instance->BattleDataList = nullptr;
        Log::Error("에러 발생!");
    };
    AddLoadingTask(
        BattleDataRequest(GameModeManager::instance->gameMode).SendRequest(WhileAlive(this, onAnswer), onFail));
}

// StartLoading has stopped the old music. When the EnterKingdom popup is pushed, nothing is played
// from here.
void LoadingManager::PlayLobbyMusic() {
    if (!Player().HasBossTicket) {
        SoundManager::PlayBGM("BGM_Lobby_Seek&Destroy", true, false, 1);
    } else if (Settings::GetString("ShowEnterKingdom", "false") == "true") {
        UIPopupNavigation::Push("EnterKingdom");
    } else {
        SoundManager::PlayBGM("BGM_Lobby_Boss_The_War_Ceremony", true, true, 1);
    }
}

}  // namespace game
