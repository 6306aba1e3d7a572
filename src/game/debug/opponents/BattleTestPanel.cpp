/*
 * Draws a cell in two independent layers: the background's colour stands for a buff, and the
 * occupant object holds a unit's portrait and levels. EmptyPanel resets both and each update
 * touches one, so buff and unit can come in either order but must follow the reset.
 */
#include "game/debug/opponents/BattleTestPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/text/LocalizationManager.h"
#include "game/data/battle/BattleData.h"
#include "game/data/tables/LocalDataBase.h"

namespace game {

REGISTER_COMPONENT(BattleTestPanel);

void BattleTestPanel::Bind(Binder& bind) {
    bind.Field("background", background);
    bind.Field("occupant", occupant);
    bind.Field("image", image);
    bind.Field("textML", textML);
    bind.Field("textCL", textCL);
    bind.Field("textPL", textPL);
}

void BattleTestPanel::EmptyPanel() {
    background->color = Color::White().WithAlpha(0.5f);
    occupant->Hide();
}

void BattleTestPanel::UpdateBuffPanelData(const BuffPositionDataUnit& buff) {
    switch (buff.BS) {
        case PanelBuffStatus::AttackPower: background->color = {1, 0, 0, 1}; break;
        case PanelBuffStatus::AttackSpeed: background->color = {0, 0, 1, 1}; break;
        case PanelBuffStatus::Health: background->color = {0, 1, 0, 1}; break;
        // Another status keeps the half-clear white that EmptyPanel gave.
        default: break;
    }
}

void BattleTestPanel::UpdatePanelData(const PositionDataUnit& unit) {
    const Head* head = LocalDataBase::instance->FindHead(unit.I);
    // Checked before Show, so an unknown head leaves an emptied cell empty instead of showing an
    // occupant with old contents.
    if (!head) return Log::Warning("The board names head {}, which does not exist", unit.I);
    occupant->Show();
    image->sprite = head->SpriteHead();
    textML->text = Localize("BATTLETEST_Merge", unit.ML);
    textCL->text = Localize("BATTLETEST_Class", unit.CL);
    textPL->text = Localize("BATTLETEST_Power", unit.PL);
}

}  // namespace game
