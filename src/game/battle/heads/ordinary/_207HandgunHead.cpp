// Fires point-blank: every attack hits twice, and blows its target back with a force of `SpecialStat`.
#include "game/battle/heads/HeadKit.h"

namespace game {

class _207HandgunHead : public LifeObjectMelee {
    void AttackMidPoint() override {
        LifeObjectMelee::AttackMidPoint();
        if (!IsTargetInDamageZone()) return;
        const Ref<LifeObjectBase> target = focusTarget;
        target->DecreaseHealth(this, attackPower);
        target->AddExplosionForce(Position(), SpecialStat);
    }
};

REGISTER_COMPONENT(_207HandgunHead);

}  // namespace game
