// A spirit that drifts to a fallen unit and raises it, with its shooter's `SpecialStat` as the share of full health.
#include "game/battle/units/Battlefield.h"
#include "game/battle/units/projectiles/BulletNormal.h"

namespace game {

class BulletNecron : public BulletNormal {
    Routine BulletMove() override {
        Fly(moveDirectionNormalVector);
        while (bulletTarget && LevelDistanceToTarget() >= 2) co_await NextFrame();

        if (bulletOwner && bulletTarget && bulletTarget->IsDead && !IsPlacement()) {
            PlayEffect("NecronRevive", bulletTarget->Position(), 1);
            bulletTarget->InGameRevive(bulletOwner->SpecialStat);
        }
        BulletHit(false);
    }
};

REGISTER_COMPONENT(BulletNecron);

}  // namespace game
