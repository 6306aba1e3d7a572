// Shows the models and particles below its object inside a panel, in the panel's draw order. They are placed in the
// widget's own space: the `scale` of a child says how many canvas units one of its units takes.
#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class ModelView : public Graphic {
public:
    ModelView() { touch = Touch::Deaf; }
    void Draw(const Brush& brush) const override;
};

}  // namespace engine
