// A cell of a board's outer ring. It has no look and takes no touches: it is only a place for a jumper to land.
#pragma once

#include "game/battle/stage/board/Panel.h"

namespace game {

class JumpPanel : public Panel {
public:
    void Bind(Binder&) override {}
    void Init(Int2 pos, PanelManager&, bool) override { Pos = pos; }
};

}  // namespace game
