/*
 * Each tab hands its bound presetIndex to DeckManager when chosen; the action leaves the tab's own
 * background as it is.
 */
#include "game/lobby/deck/ButtonPreset.h"

#include "game/lobby/deck/DeckManager.h"

namespace game {

REGISTER_COMPONENT(ButtonPreset);

void ButtonPreset::Bind(Binder& bind) {
    UIButton::Bind(bind);
    bind.Field("presetIndex", presetIndex);
    bind.Field("GreenBackground", GreenBackground);
    bind.Action("ChoosePreset", [this] { DeckManager::SetPresetIndex(presetIndex); });
}

}  // namespace game
