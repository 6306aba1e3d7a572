#include "game/battle/stage/flow/GameManager.h"

#include "game/battle/hud/UIAnimationManager.h"

namespace game {

REGISTER_COMPONENT(GameManager);

void GameManager::Bind(Binder& bind) {
    bind.Field("IsDebugMode", IsDebugMode);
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

// A lost connection can end the scene in mid-fight, and the lobby must not inherit its speed.
void GameManager::OnRemoved() {
    Time::SetScale(1);
}

}  // namespace game
