/*
 * Builds stat buffs as pairs of actions that add an amount and later subtract the same amount, so
 * overlapping ones can end in any order.
 */
#include "game/battle/units/effects/Buff.h"

#include "game/battle/units/LifeObjectBase.h"

namespace game {

Buff AttackSpeedBuff(Ref<LifeObjectBase> unit, float share) {
    // Fixed from the original speed: 2 with a share of 0.25 adds 0.5, however many are stacked.
    const float amount = unit->OriginAttackSpeed * share;
    return {
        .StatusName = attackSpeedBuffName,
        .IsOverlapBuff = true,
        .ActionActivate = [=] { unit->SetAttackSpeed(unit->AttackSpeed() + amount); },
        .ActionInActivate = [=] { unit->SetAttackSpeed(unit->AttackSpeed() - amount); },
    };
}

Buff AttackPowerBuff(Ref<LifeObjectBase> unit, float amount) {
    return {
        .StatusName = attackPowerBuffName,
        .IsOverlapBuff = true,
        .ActionActivate = [=] { unit->attackPower += amount; },
        .ActionInActivate = [=] { unit->attackPower -= amount; },
    };
}

}  // namespace game
