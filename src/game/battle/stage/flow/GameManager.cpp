#include "game/battle/stage/flow/GameManager.h"

#include "game/battle/hud/UIAnimationManager.h"

namespace game {

REGISTER_COMPONENT(GameManager);

void GameManager::Bind(Binder& bind) {
    bind.Field("IsDebugMode", IsDebugMode);
    bind.Action("PauseGame", &GameManager::PauseGame);
    bind.Action("ResumeGame", &GameManager::ResumeGame);
}

void GameManager::ChangeInGameGold(int change) {
    if (const auto hud = UIAnimationManager::instance) hud->GoldChange(InGameGold, InGameGold + change);
    InGameGold += change;
    EventOnGoldChange.Raise();
}

void GameManager::SetHeadSpawned(bool value) {
    headSpawned = value;
    if (const auto hud = UIAnimationManager::instance; hud && value) hud->EnableButtonNextWave();
}

void GameManager::PauseGame() {
    IsGamePause = true;
    Time::SetScale(0);
}

void GameManager::ResumeGame() {
    IsGamePause = false;
    Time::SetScale(1);
}

// A lost connection can end the scene in mid-fight, and the lobby must not inherit its speed.
void GameManager::OnRemoved() {
    Time::SetScale(1);
}

}  // namespace game
