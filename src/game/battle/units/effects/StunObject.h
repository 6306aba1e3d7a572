// The stars that circle above a stunned unit.
#pragma once

#include "game/Prelude.h"

namespace game {

class StunObject : public Component {
public:
    void Bind(Binder& bind) override;

    void EnableParticle();
    void DisableParticle();

private:
    Routine Rotate();

    // Degrees a second.
    float speed = 150;
};

}  // namespace game
