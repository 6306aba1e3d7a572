// An action that is repeated on a unit, like a burn: at once, and then once in each of the next `TickCount` seconds.
#pragma once

#include <algorithm>
#include <functional>
#include <string>

#include "game/battle/units/effects/EffectParticle.h"

namespace game {

struct TickEvent {
    // Fires at once, and from then on at this point of the unit's one-second cycle.
    void InitTick(float tickTime) {
        ActionTickEvent();
        TickTime = std::min(tickTime, 1.0f);
        TickCheck = true;
    }
    bool CheckEvent(float currentTickTimer) const { return !TickCheck && currentTickTimer >= TickTime; }

    // Also the name of the pooled particle that shows on the unit.
    std::string StatusName;
    // Whether several of this name may run on one unit.
    bool IsOverlapBuff = false;
    int TickCount = 0;
    std::function<void()> ActionTickEvent = [] {};

    EffectParticle BuffParticle;
    float TickTime = 0;
    // Whether it has fired in the current cycle.
    bool TickCheck = false;
};

}  // namespace game
