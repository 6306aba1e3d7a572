#include "game/lobby/rewards/pool/QueuePoolItem.h"

#include "game/lobby/rewards/pool/QueuePoolManager.h"

namespace game {

REGISTER_COMPONENT(QueuePoolItem);

void QueuePoolItem::Bind(Binder& bind) {
    bind.Optional("mManager", mManager);
}

void QueuePoolItem::ReleasePoolObject() {
    if (mManager) mManager->ReleaseObject(object);
}

// Not when it is hidden by its parent, as it is on its way back into the pool.
void QueuePoolItem::OnHidden() {
    if (!object || object->IsActive()) return;
    ReleasePoolObject();
    if (mManager) object->Show();
}

}  // namespace game
