/*
 * The two Play methods only start a clip; the outcome reaches StageManager through the clip's
 * events, DrawWinEnd passing true to EndBattle and DrawLoseEnd false. Before that, StopFight sets
 * isInPiece on the GameManager.
 */
#include "game/battle/hud/DrawUIAnimationManager.h"

#include "engine/animation/Animator.h"
#include "game/battle/stage/flow/GameManager.h"
#include "game/battle/stage/flow/StageManager.h"

namespace game {

REGISTER_COMPONENT(DrawUIAnimationManager);

void DrawUIAnimationManager::Bind(Binder& bind) {
    bind.Action("StopFight", [] { GameManager::instance->isInPiece = true; });
    bind.Action("DrawWinEnd", [] { StageManager::instance->EndBattle(true); });
    bind.Action("DrawLoseEnd", [] { StageManager::instance->EndBattle(false); });
}

void DrawUIAnimationManager::PlayDrawWinAnimation() {
    object->Get<Animator>()->Play("hpDrawWin");
}

void DrawUIAnimationManager::PlayDrawLoseAnimation() {
    object->Get<Animator>()->Play("hpDrawLose");
}

}  // namespace game
