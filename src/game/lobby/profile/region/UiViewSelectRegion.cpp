/*
 * Draws one column for each region from four parallel lists, and opens the confirmation for the
 * region that is pressed. Nothing is charged or changed here: the confirmation does that and then
 * calls UpdateContent on this view to move the mark.
 */
#include "game/lobby/profile/region/UiViewSelectRegion.h"

#include "engine/ui/Text.h"
#include "game/app/ui/UIButton.h"
#include "game/data/Player.h"
#include "game/economy/grants/RewardOpenDataManager.h"
#include "game/lobby/profile/region/UiViewSelectRegionConfirm.h"

namespace game {

REGISTER_COMPONENT(UiViewSelectRegion);

void UiViewSelectRegion::Bind(Binder& bind) {
    UIView::Bind(bind);
    bind.Field("listSelectRegionButton", listSelectRegionButton);
    bind.Field("listTextPLegionSelected", listTextPLegionSelected);
    bind.Field("listImageLegionSelected", listImageLegionSelected);
    bind.Field("priceText", priceText);
    bind.Action("SelectRegion", &UiViewSelectRegion::SelectRegion);
}

void UiViewSelectRegion::OnFirstFrame() {
    RewardOpenDataManager::instance->RedrawWhenPaid(this);
}

void UiViewSelectRegion::EnableCanvas() {
    UIView::EnableCanvas();
    // Drawn again at every opening, as the region and the crystals may have changed since the last
    // one.
    UpdateContent();
}

void UiViewSelectRegion::UpdateContent() {
    for (size_t i = 0; i < listSelectRegionButton.size(); ++i) {
        // Index 0 stands for region 1. The current region shows its mark in place of a button, so
        // it cannot be picked again.
        const bool current = Player().Region == static_cast<Region>(i + 1);
        listSelectRegionButton[i]->object->SetActive(!current);
        listSelectRegionButton[i]->SetEnabled(Player().Crystal >= CrystalFee);
        listTextPLegionSelected.at(i)->SetActive(current);
        listImageLegionSelected.at(i)->SetActive(current);
        priceText.at(i)->text = std::to_string(CrystalFee);
    }
}

void UiViewSelectRegion::SelectRegion(int index) {
    // The confirmation learns its region only from this call, so it has to follow the push
    // directly.
    UIViewNavigation::Push<UiViewSelectRegionConfirm>("SelectRegionConfirm")->UpdateContent(index);
}

}  // namespace game
