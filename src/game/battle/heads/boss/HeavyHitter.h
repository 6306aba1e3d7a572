// A melee boss whose skill is one blow of twice the usual strength, which misses a target that has stepped away.
#pragma once

#include "game/battle/heads/HeadKit.h"

namespace game {

class HeavyHitter : public LifeObjectMelee {
public:
    void SkillMidPoint() override {
        LifeObjectMelee::SkillMidPoint();
        SkillHarmHitZone();
    }

private:
    void SkillHarmHitZone() {
        if (IsTargetInDamageZone()) focusTarget->DecreaseHealth(this, attackPower * 2);
    }
};

}  // namespace game
