// Gives its canvas a wider reference size on a very wide screen.
#pragma once

#include "game/Prelude.h"

namespace game {

class CanvasResizer : public Component {
public:
    // Leaves an object without a canvas alone.
    static void Resize(Object& canvasObject);

protected:
    void OnCreated() override { Resize(*object); }
};

}  // namespace game
