// A marker that stays on a unit until it is removed by name, like the bubble of a shield. A unit holds one of a name.
#pragma once

#include <string>

#include "game/battle/units/effects/EffectParticle.h"

namespace game {

struct Status {
    // Also the name of the pooled particle that shows on the unit.
    std::string statusName;
    std::function<void()> actionActivate = [] {};
    // Runs at its removal and, if it shows a particle, also when its unit dies.
    std::function<void()> actionInActivate = [] {};
    EffectParticle particleObject;
};

}  // namespace game
