// The developer scene "BoxOpen": five buttons that play the parts of a box opening with made-up contents.
#pragma once

#include "game/Prelude.h"

namespace game {

class BoxOpenner : public Component {
public:
    void Bind(Binder& bind) override;

    // 0 the box, 1 coins, 2 crystals, 3 a card (pressed again, its little cards fly), 4 a legendary head.
    void GetBtn(int type);

private:
    std::vector<Template> groups;
    Ref<Object> groupParent;

    Ref<Object> shown;
    int shownType = -1;
};

}  // namespace game
