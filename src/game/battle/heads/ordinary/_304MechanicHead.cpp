// A mechanic who tunes the nearest fighter: each turn of the wrench adds `SpecialStat` power for the rest of the fight.
#include "game/battle/heads/HeadKit.h"

namespace game {

class _304MechanicHead : public LifeObjectPriest {
public:
    _304MechanicHead() { turnsWhileActing = true; }

private:
    bool WantsToSupport(const LifeObjectBase& ally) const override { return ally.HasOfficialAttackSpeed; }

    void AttackMidPoint() override {
        if (!focusTarget) return;
        LifeObjectPriest::AttackMidPoint();
        if (!TriggerRange->Contains(focusTarget)) return;
        focusTarget->AddBuff(AttackPowerBuff(focusTarget, SpecialStat));
        PlayEffect("MechanicTuneUp", focusTarget->Position(), 1);
    }
};

REGISTER_COMPONENT(_304MechanicHead);

}  // namespace game
