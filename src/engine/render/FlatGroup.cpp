/*
 * Registers the component with content and binds its one setting.
 */
#include "engine/render/FlatGroup.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentType.h"

namespace engine {

REGISTER_COMPONENT(FlatGroup);

void FlatGroup::Bind(Binder& bind) {
    bind.Field("order", order);
}

}  // namespace engine
