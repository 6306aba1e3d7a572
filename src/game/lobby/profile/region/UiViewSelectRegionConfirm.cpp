/*
 * Shows the chosen region with its fee, and on confirmation pays, moves the player and saves.
 * UpdateContent must be given the region before SelectRegion can run, since that reads the stored
 * number. The views that show the region are redrawn after the change, and the welcome popup
 * follows.
 */
#include "game/lobby/profile/region/UiViewSelectRegionConfirm.h"

#include "engine/ui/Text.h"
#include "game/app/text/LocalizationManager.h"
#include "game/app/ui/UIButton.h"
#include "game/data/Player.h"
#include "game/data/UserDataManager.h"
#include "game/data/player/UserDataMin.h"
#include "game/economy/quest/QuestManager.h"
#include "game/lobby/profile/UiViewMyInfo.h"
#include "game/lobby/profile/region/UiPopupRegionSelected.h"
#include "game/lobby/profile/region/UiViewSelectRegion.h"

namespace game {

REGISTER_COMPONENT(UiViewSelectRegionConfirm);

void UiViewSelectRegionConfirm::Bind(Binder& bind) {
    UIView::Bind(bind);
    bind.Field("textPBody", textPBody);
    bind.Field("priceText", priceText);
    bind.Field("buttonPayCrystal", buttonPayCrystal);
    bind.Field("crest", crest);
    bind.Action("SelectRegion", &UiViewSelectRegionConfirm::SelectRegion);
}

void UiViewSelectRegionConfirm::UpdateContent(int region) {
    selectedRegion = region;
    textPBody->text = Localize(fmt::format("SCENE_SELECTREGIONCONFORM_ChangeRegion{}", region));
    // Crests count from 0 and regions from 1, so region 2 lights crest[1] alone.
    for (int i = 0; i < std::ssize(crest); ++i) crest[i]->SetActive(i + 1 == region);
    priceText->text = std::to_string(UiViewSelectRegion::CrystalFee);
    buttonPayCrystal->SetEnabled(Player().Crystal >= UiViewSelectRegion::CrystalFee);
}

void UiViewSelectRegionConfirm::SelectRegion() {
    UserDataManager::instance->DecreaseCrystal(UiViewSelectRegion::CrystalFee);
    // The region has to change before both uploads, because the summary is built from the record
    // as it stands at that moment.
    Player().Region = static_cast<Region>(selectedRegion);
    Player().UploadData();
    UserDataMin(Player()).UploadData();

    UiViewMyInfo::instance->UpdateContent();
    QuestManager::SendQuestEvent(QuestEventPoint::ChangeRegion);
    // The list behind this view still marks the old region and was drawn with the old number of
    // crystals.
    UiViewSelectRegion::instance->UpdateContent();
    UIPopupNavigation::Push<UiPopupRegionSelected>("RegionSelected")->PlayAnimation(selectedRegion);
    Pop();
}

}  // namespace game
