/*
 * Binds the fields that flat drawables share, after those of the base class.
 */
#include "engine/render/Drawable.h"

#include "engine/content/Binder.h"

namespace engine {

void FlatDrawable::Bind(Binder& bind) {
    Drawable::Bind(bind);
    bind.Field("order", order);
    bind.Field("glow", glow);
    bind.Field("nearer", nearer);
}

}  // namespace engine
