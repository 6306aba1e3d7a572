// Sits on a cell's holder, and tells the cell when the holder comes over another cell's or leaves it.
#pragma once

#include "engine/physics/Collider.h"
#include "game/battle/stage/board/Panel.h"

namespace game {

class PanelHolderCollider : public Component, public TriggerListener {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace game
