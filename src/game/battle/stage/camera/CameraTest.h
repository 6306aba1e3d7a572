// Letterboxes the camera on its object to the shape of the reference screen.
#pragma once

#include "game/Prelude.h"

namespace game {

class CameraTest : public Component {
protected:
    void OnFirstFrame() override;
};

}  // namespace game
