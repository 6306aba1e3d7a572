/*
 * Binds a template's pooling settings, which PoolManager::Grow reads from each new copy.
 */
#include "game/battle/stage/pools/ObjectPoolItem.h"

namespace game {

REGISTER_COMPONENT(ObjectPoolItem);

void ObjectPoolItem::Bind(Binder& bind) {
    bind.Field("amountToPool", amountToPool);
    bind.Field("shouldExpand", shouldExpand);
    bind.Field("ColorProperty", ColorProperty);
}

}  // namespace game
