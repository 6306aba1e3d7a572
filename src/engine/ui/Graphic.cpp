/*
 * Adds the touch setting to the fields that Visual binds.
 */
#include "engine/ui/Graphic.h"

#include "engine/content/Binder.h"

namespace engine {

void Graphic::Bind(Binder& bind) {
    Visual::Bind(bind);
    bind.Field("touch", touch);
}

}  // namespace engine
