#include "game/battle/units/projectiles/BulletGuided.h"

namespace game {

Routine BulletGuided::BulletMove() {
    while (!targetExact || (bulletTarget && !bulletTarget->IsDead)) {
        Steer();
        co_await NextFrame();
    }
    BulletHit(false);
}

void BulletGuided::Steer() {
    const bool steers = bulletTarget && Time::Delta() > 0;
    Fly(steers ? Lerp(moveDirectionNormalVector, DirectionToTarget(), 0.5f) : moveDirectionNormalVector);
}

// Gives the unit that it touches a shield as strong as its damage.
class SkillBulletHolon : public BulletGuided {
    void HarmSingle(Ref<LifeObjectBase> other) override {
        other->IncreaseShield(damage);
        BulletHit(false);
    }
};

REGISTER_COMPONENT(BulletGuided);
REGISTER_COMPONENT(SkillBulletHolon);

}  // namespace game
