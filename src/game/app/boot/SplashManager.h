// The first thing on the screen; it gives way to the sign-in.
#pragma once

#include "game/Prelude.h"

namespace game {

class SplashManager : public Component {
private:
    void OnCreated() override;
};

}  // namespace game
