// One boss of the boss league.
#pragma once

#include "game/Prelude.h"

namespace game {

struct SOBossStage {
    void Bind(Binder& bind) { bind.Required("BossIndex", BossIndex); }

    // From 0; it keys the formations and the shared counters.
    int BossIndex = 0;
};

}  // namespace game
