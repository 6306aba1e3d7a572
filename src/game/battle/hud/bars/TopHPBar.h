// A side's gauge of remaining health.
#pragma once

#include "game/Prelude.h"

namespace game {

class TopHPBar : public Component {
public:
    void SetValue(int percent);
};

}  // namespace game
