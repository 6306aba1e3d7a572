// An effect that is applied to a unit once and undone at its end: after a time, at the unit's death, or when its source
// removes it by name.
#pragma once

#include <functional>
#include <string>

#include "game/battle/units/effects/EffectParticle.h"

namespace game {

struct Buff {
    // Also the name of the pooled particle that shows on the unit.
    std::string StatusName;
    // Whether several of this name may be on one unit.
    bool IsOverlapBuff = false;
    // In seconds; 0 lasts until death.
    float BuffTime = 0;
    std::function<void()> ActionActivate = [] {};
    std::function<void()> ActionInActivate = [] {};

    EffectParticle BuffParticle;
};

// Every source of speed shares one name, and so one particle; likewise every source of power.
inline constexpr char attackSpeedBuffName[] = "PrefabParticleAttackSpeed";
inline constexpr char attackPowerBuffName[] = "PrefabParticleAttackPower";

class LifeObjectBase;

// Stacking buffs without a time limit: one adds a share of the unit's own attack speed, the other an amount of power.
Buff AttackSpeedBuff(Ref<LifeObjectBase> unit, float share);
Buff AttackPowerBuff(Ref<LifeObjectBase> unit, float amount);

}  // namespace game
