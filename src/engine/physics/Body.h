// Carries its object along at a velocity while it is shown. The way is swept, so that no zone skips anything on it.
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Glide.h"

namespace engine {

class Body : public Component {
public:
    // Units for each second of game time.
    Vec3 velocity{0};

protected:
    void OnBound() override;

private:
    friend class Physics;

    Glide glide;
};

}  // namespace engine
