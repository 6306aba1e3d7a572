/*
 * Passes a holder's contacts up to its own cell. The other collider must also sit under a Panel,
 * whose cell becomes the target.
 */
#include "game/battle/stage/board/PanelHolderCollider.h"

namespace game {

REGISTER_COMPONENT(PanelHolderCollider);

void PanelHolderCollider::OnTriggerEnter(Collider& other) {
    object->GetInParents<Panel>()->PanelCollideEnter(*other.object->GetInParents<Panel>());
}

void PanelHolderCollider::OnTriggerExit(Collider&) {
    object->GetInParents<Panel>()->PanelCollideExit();
}

}  // namespace game
