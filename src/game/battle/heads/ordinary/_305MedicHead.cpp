// A medic who heals the nearest injured ally by `SpecialStat` at a time.
#include "game/battle/heads/HeadKit.h"

namespace game {

class _305MedicHead : public LifeObjectPriest {
public:
    _305MedicHead() { turnsWhileActing = true; }

private:
    bool WantsToSupport(const LifeObjectBase& ally) const override { return ally.IsInjured(); }

    void AttackMidPoint() override {
        if (!focusTarget) return;
        LifeObjectPriest::AttackMidPoint();
        if (!TriggerRange->Contains(focusTarget)) return;
        focusTarget->IncreaseHealth(this, SpecialStat);
        PlayEffect("PrefabParticleHealed", focusTarget->Position(), 2);
    }
};

REGISTER_COMPONENT(_305MedicHead);

}  // namespace game
