// Empties both navigators when its scene starts, so it stands before every view of the scene.
#pragma once

#include "game/Prelude.h"

namespace game {

class ClearStaticField : public Component {
protected:
    void OnCreated() override;
};

}  // namespace game
