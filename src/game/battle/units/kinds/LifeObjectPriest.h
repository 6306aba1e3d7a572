// A unit whose target is an ally: it walks up to the nearest one that needs it, and acts on it at its attack rate. What
// that does is its head's business.
#pragma once

#include "game/battle/units/LifeObjectBase.h"

namespace game {

class TriggerCollider;

class LifeObjectPriest : public LifeObjectBase {
public:
    void Bind(Binder& bind) override;
    Ref<LifeObjectBase> FindClosestEnemy() override;

protected:
    void onSetStat(const Head& head, int power, int cardClass, Region region) override;
    // It does not wait until it faces the ally.
    bool IsReadyToStrike() const override { return IsInAttackMode && IsCooledDown(); }

    // Narrows the allies that it may pick.
    virtual bool WantsToSupport(const LifeObjectBase&) const { return true; }

    // The area of its help.
    Ref<TriggerCollider> TriggerRange;
};

}  // namespace game
