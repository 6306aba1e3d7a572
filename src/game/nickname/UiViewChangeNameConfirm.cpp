/*
 * Shows the chosen name with its fee, and on a press charges, renames, uploads and redraws.
 * UpdateContent has to run at each opening, since it stores the name that ChangeNickName will
 * write. Both take the fee from the name view, so that view's instance must outlive its closing.
 */
#include "game/nickname/UiViewChangeNameConfirm.h"

#include "game/app/text/LocalizationManager.h"
#include "game/app/ui/ToastManager.h"
#include "game/app/ui/UIButton.h"
#include "game/data/Player.h"
#include "game/data/UserDataManager.h"
#include "game/data/databases/DBRank.h"
#include "game/lobby/home/UiViewMain.h"
#include "game/lobby/profile/UiViewMyInfo.h"
#include "game/nickname/UiViewChangeName.h"

namespace game {

REGISTER_COMPONENT(UiViewChangeNameConfirm);

void UiViewChangeNameConfirm::Bind(Binder& bind) {
    UIView::Bind(bind);
    bind.Field("textName", textName);
    bind.Field("priceText", priceText);
    bind.Field("buttonChange", buttonChange);
    bind.Action("ClickButtonChangeName", &UiViewChangeNameConfirm::ChangeNickName);
}

void UiViewChangeNameConfirm::UpdateContent(std::string name) {
    const int fee = UiViewChangeName::instance->CrystalFee;
    textName->text = Localize("SCENE_CHANGENICKCONFIRM_Ask", name);
    priceText->text = std::to_string(fee);
    // At a fee of 240, 240 crystals enable the button and 239 do not; ChangeNickName itself counts
    // on this check.
    buttonChange->SetEnabled(Player().Crystal >= fee);
    // Moved last, because the question above still needs the name.
    targetName = std::move(name);
}

// A closing view takes no touches, so a double tap pays once.
void UiViewChangeNameConfirm::ChangeNickName() {
    UserDataManager::instance->DecreaseCrystal(UiViewChangeName::instance->CrystalFee);
    // The name is set before the uploads, so that they carry the new one.
    Player().NickName = targetName;
    Player().UploadData();
    DBRank::instance->UploadRankData();
    UserDataMin(Player()).UploadData();

    UiViewMyInfo::instance->UpdateContent();
    UiViewMain::instance->UpdateContent();
    ToastManager::PrintToast(Localize("TOASTMSG_001"));
    Pop();
}

}  // namespace game
