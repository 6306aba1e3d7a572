/*
 * Makes the search for an enemy return an ally instead, so that callers of FindClosestEnemy get a
 * unit to support.
 */
#include "game/battle/units/kinds/LifeObjectPriest.h"

#include "game/battle/units/zones/TriggerCollider.h"
#include "game/data/tables/Head.h"

namespace game {

REGISTER_COMPONENT(LifeObjectPriest);

void LifeObjectPriest::Bind(Binder& bind) {
    LifeObjectBase::Bind(bind);
    bind.Field("TriggerRange", TriggerRange);
}

void LifeObjectPriest::onSetStat(const Head& head, int power, int cardClass, Region region) {
    LifeObjectBase::onSetStat(head, power, cardClass, region);
    TargetRecognitionRange = head.AttackRange;
}

Ref<LifeObjectBase> LifeObjectPriest::FindClosestEnemy() {
    if (!CanTakeTarget()) return nullptr;
    // Both tests must pass; a subclass narrows the choice through WantsToSupport and keeps the
    // rest of the search.
    return FindNearest([this](const auto& unit) { return IsValidAlly(unit) && WantsToSupport(unit); });
}

}  // namespace game
