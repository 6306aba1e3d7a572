// Cheats as an illustrator would: its object and all below are drawn turned and tipped towards the viewer, so that a
// face can be read whichever way it really points. Nothing but the picture changes.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class CameraFacing : public Component {
public:
    void Bind(Binder& bind) override;

    // A view's matrix, with the cheat worked in.
    Mat4 Turned(const Mat4& worldToPixels) const;

    // The share of its angle away from the viewer that is taken back.
    float turn = 0;
    // The share of the camera's downward pitch that is taken back.
    float tip = 0;
};

}  // namespace engine
