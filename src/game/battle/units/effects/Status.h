// A marker that stays on a unit until it is removed by name, like the bubble of a shield.
#pragma once

#include <string>

#include "game/battle/units/effects/EffectParticle.h"

namespace game {

struct Status {
    // Also the name of the pooled particle that shows on the unit.
    std::string statusName;
    // Whether several of this name may be on one unit.
    bool isOverlapBuff = false;

    EffectParticle particleObject;
};

}  // namespace game
