/*
 * Keeps the buy button in step with PlayerSpawnManager's CanBuy, asking again whenever the gold
 * changes or heads merge. The arrow's movement loops from creation on, whether or not the arrow is
 * shown.
 */
#include "game/battle/stage/buttons/HeadBuyButton.h"

#include "engine/animation/Tween.h"
#include "game/battle/stage/flow/GameManager.h"
#include "game/battle/stage/spawn/PlayerSpawnManager.h"

namespace game {

REGISTER_COMPONENT(HeadBuyButton);

void HeadBuyButton::Bind(Binder& bind) {
    UIButton::Bind(bind);
    bind.Field("SpriteArrow", SpriteArrow);
}

void HeadBuyButton::OnCreated() {
    Tween::LocalMoveY(SpriteArrow, 200, 2.5f).Delay(2).Loop();
}

void HeadBuyButton::OnFirstFrame() {
    GameManager::instance->EventOnGoldChange.Subscribe(this, [this] { RefreshButton(); });
    PlayerSpawnManager::instance->EventOnMerge.Subscribe(this, [this] { RefreshButton(); });
    // The first state has to be set by hand, as neither event need have fired yet.
    RefreshButton();
}

bool HeadBuyButton::CheckCondition() {
    return PlayerSpawnManager::instance->CanBuy();
}

}  // namespace game
