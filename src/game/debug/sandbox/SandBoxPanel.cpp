// A cell of the sandbox: any head of either side can be dragged to an empty cell of its board, and none merges.
#include "game/battle/stage/board/Panel.h"

namespace game {

class SandBoxPanel : public Panel {
public:
    void OnTouchDown() override {
        if (!IsLocked() && IsAllocated()) StartDrag();
    }

    void PanelCollideEnter(Panel& target) override {
        if (isInFocus && !target.IsAllocated() && &target.Board() == &Board()) OfferSwap(target);
    }
};

REGISTER_COMPONENT(SandBoxPanel);

}  // namespace game
