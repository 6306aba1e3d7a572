// One cell of a board and the head that stands on it. On the player's board a head is dragged by its cell's holder:
// dropped on an equal head it merges, and the leader, dropped on an empty cell, moves there.
#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Visual.h"
#include "game/Prelude.h"

namespace game {

class LifeObjectBase;
class PanelManager;

class Panel : public Component {
public:
    void Bind(Binder& bind) override;

    virtual void Init(Int2 pos, PanelManager& board, bool playerPanel);
    bool IsAllocated() const { return static_cast<bool>(allocatedHead); }
    void AllocateHead(LifeObjectBase& unit);
    void ClearPanel();

    void LockPanel();
    void UnlockPanel() { isLocked = false; }

    Int2 Pos{0};
    Ref<LifeObjectBase> allocatedHead;
    // Reserved as the landing place of one of the other side's jumpers.
    bool isJumpAllocated = false;

private:
    bool isLocked = false;
};

}  // namespace game
