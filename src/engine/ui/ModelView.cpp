/*
 * Leaves the drawing of its object's models to the painter.
 */
#include "engine/ui/ModelView.h"

#include "engine/content/ComponentType.h"
#include "engine/ui/Brush.h"

namespace engine {

REGISTER_COMPONENT(ModelView);

void ModelView::Draw(const Brush& brush) const {
    // The object's own opacity is divided out of the inherited one, leaving only what comes from
    // above.
    brush.painter.DrawObjects(*object, brush.sharedToPixels, brush.opacity / object->opacity * color.a);
}

}  // namespace engine
