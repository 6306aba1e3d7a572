/*
 * Binds one boss from content and resolves its head, which supplies the default pictures and the
 * name.
 */
#include "game/data/tables/SOBossStage.h"

#include "game/app/text/LocalizationManager.h"
#include "game/data/tables/LocalDataBase.h"

namespace game {

void SOBossStage::Bind(Binder& bind) {
    bind.Required("BossIndex", BossIndex);
    int headIndex = 0;
    bind.Required("bossHead", headIndex);
    // Content gives only the head's number. The pointer found for it belongs to LocalDataBase.
    bossHead = LocalDataBase::instance->FindHead(headIndex);
    if (!bossHead) bind.Fail(fmt::format("there is no head {}", headIndex));

    // Set before the two optional fields are bound, so that a picture given in content replaces
    // the portrait.
    bossFrontSprite = bossSpriteColor = bossHead->SpriteHead();
    bind.Field("bossFrontSprite", bossFrontSprite);
    bind.Field("bossSpriteColor", bossSpriteColor);
    bind.Required("SpriteLeftReward", SpriteLeftReward);
    bind.Required("CountLeftReward", CountLeftReward);
    bind.Required("SpriteRightReward", SpriteRightReward);
    bind.Required("CountRightReward", CountRightReward);
}

std::string SOBossStage::BossName() const {
    return Localize(fmt::format("HEAD_NAME_{}", bossHead->Index));
}

}  // namespace game
