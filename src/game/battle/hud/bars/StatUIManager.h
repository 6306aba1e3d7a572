// Keeps the bars above the units.
#pragma once

#include "game/Prelude.h"

namespace game {

class LifeObjectBase;

class StatUIManager : public Singleton<StatUIManager> {
public:
    void BuildStatUI(Ref<LifeObjectBase> unit);
    void DisableStatUI(bool isTemp);
    // Drops the bars of units that have gone.
    void Refresh();
};

}  // namespace game
