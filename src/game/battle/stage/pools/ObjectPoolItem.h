// How a template wants to be pooled. It goes on the template's top node; a template without it is stocked once, grows
// on demand and keeps its colours.
#pragma once

#include <vector>

#include "engine/core/Visual.h"
#include "game/Prelude.h"

namespace game {

class ObjectPoolItem : public Component {
public:
    void Bind(Binder& bind) override;

    int amountToPool = 1;
    bool shouldExpand = true;
    // The parts that take a borrower's colour; without any, the template cannot be recoloured.
    std::vector<Ref<Visual>> ColorProperty;
};

}  // namespace game
