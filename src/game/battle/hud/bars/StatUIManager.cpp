/*
 * Creates a bar for each unit it is given and keeps the list through which changes of mode,
 * visibility and position reach them all. A bar whose unit has gone stays in that list until
 * Refresh is called.
 */
#include "game/battle/hud/bars/StatUIManager.h"

#include "game/battle/hud/bars/StatUI.h"
#include "game/battle/units/LifeObjectBase.h"

namespace game {

REGISTER_COMPONENT(StatUIManager);

void StatUIManager::Bind(Binder& bind) {
    bind.Required("headBar", headBar);
    bind.Required("superHeadBar", superHeadBar);
    bind.Required("superHeadManaBar", superHeadManaBar);
}

void StatUIManager::BuildStatUI(Ref<LifeObjectBase> unit) {
    // The mana pool counts only for super heads: an ordinary head gets headBar even if it has one.
    const Template& look = !unit->IsSuperHead ? headBar : unit->ManaPool > 0 ? superHeadManaBar : superHeadBar;
    unit->statUI = bars.emplace_back(look.Instantiate<StatUI>(object));
    unit->statUI->InitStatUI(unit);
}

void StatUIManager::Refresh() {
    for (const auto& bar : bars) {
        if (bar->IsOrphaned()) bar->object->Destroy();
    }
    // Relies on a reference testing false once its object is destroyed, so it has to follow the
    // loop above. Erasing inside that loop would upset its iteration.
    std::erase_if(bars, [](const Ref<StatUI>& bar) { return !bar; });
}

void StatUIManager::EnableStatUI() {
    for (const auto& bar : bars) bar->Enable();
}

void StatUIManager::DisableStatUI(bool isTemp) {
    for (const auto& bar : bars) bar->Disable(isTemp);
}

void StatUIManager::SetUIModeStartWave() {
    for (const auto& bar : bars) bar->SetUIStartWave();
}

void StatUIManager::SetUIModeEndWave() {
    for (const auto& bar : bars) bar->SetUIEndWave();
}

void StatUIManager::SetPosition() {
    for (const auto& bar : bars) bar->Follow();
}

}  // namespace game
