// A cook whose pan hits twice with every swing, and stuns for a second with `SpecialStat` as the chance.
#include "game/battle/heads/HeadKit.h"

namespace game {

class _303FrypanHead : public LifeObjectMelee {
    void AttackMidPoint() override {
        LifeObjectMelee::AttackMidPoint();
        if (!IsTargetInDamageZone()) return;
        if (Random::Value() < SpecialStat) focusTarget->Stun(1);
        focusTarget->DecreaseHealth(this, attackPower);
    }
};

REGISTER_COMPONENT(_303FrypanHead);

}  // namespace game
