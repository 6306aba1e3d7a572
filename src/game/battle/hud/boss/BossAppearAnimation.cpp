/*
 * Puts the current boss's head and name into the entrance and then starts its clip, so that the
 * clip opens with the right boss.
 */
#include "game/battle/hud/boss/BossAppearAnimation.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/stage/flow/GameModeManager.h"
#include "game/data/tables/Head.h"
#include "game/data/tables/SOBossStage.h"

namespace game {

REGISTER_COMPONENT(BossAppearAnimation);

void BossAppearAnimation::Bind(Binder& bind) {
    UIAnimationBase::Bind(bind);
    bind.Field("imageBossHead", imageBossHead);
    bind.Field("textPBossName", textPBossName);
}

void BossAppearAnimation::PlayBossAppearAnimation() {
    // The game mode must have its boss stage set by now, as the picture and the name both come
    // from it.
    const SOBossStage& boss = *GameModeManager::instance->SOBossStage;
    imageBossHead->sprite = boss.bossHead->SpriteHead();
    textPBossName->text = boss.BossName();
    inheritAnimator->Play("BossINshow");
}

}  // namespace game
