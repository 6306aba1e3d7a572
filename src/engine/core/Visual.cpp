/*
 * Binds the colour, its alpha under a name of its own, and the switch.
 */
#include "engine/core/Visual.h"

#include "engine/content/Binder.h"

namespace engine {

void Visual::Bind(Binder& bind) {
    bind.Field("color", color);
    bind.Field("alpha", color.a);
    bind.Field("enabled", enabled);
}

}  // namespace engine
