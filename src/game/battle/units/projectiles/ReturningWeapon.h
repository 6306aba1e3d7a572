// The thrower's weapon on its way back, straight or in an arc. Catching it arms the thrower again, and catching that of
// a skill throw also makes him faster.
#pragma once

#include "game/battle/units/LifeObjectBase.h"

namespace game {

class ReturningWeapon {
public:
    // Launches it from where it is.
    virtual void ReturnTo(Ref<LifeObjectBase> thrower, float bonusSpeed) = 0;

protected:
    ~ReturningWeapon() = default;

    void HandOver(Ref<LifeObjectBase> catcher) const;
    virtual bool IsSkillThrow() const { return false; }
};

}  // namespace game
