/*
 * Offers the current nickname for editing, judges the text and hands it to the confirmation.
 * UpdateContent fills the field and runs CheckNickName, which draws the byte count, the objections
 * and the pay button from one reading of the field. The confirmation still takes the fee from this
 * view after it has closed.
 */
#include "game/nickname/UiViewChangeName.h"

#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "game/app/text/LocalizationManager.h"
#include "game/app/ui/UIButton.h"
#include "game/data/Player.h"
#include "game/nickname/UiViewChangeNameConfirm.h"

namespace game {

REGISTER_COMPONENT(UiViewChangeName);

void UiViewChangeName::Bind(Binder& bind) {
    UIView::Bind(bind);
    bind.Field("CrystalFee", CrystalFee);
    bind.Field("buttonPayCrystal", buttonPayCrystal);
    bind.Field("inputField", inputField);
    bind.Field("textPByteCount", textPByteCount);
    bind.Field("textPConditionResult", textPConditionResult);
    bind.Field("priceText", priceText);
    bind.Action("CheckNickName", &UiViewChangeName::CheckNickName);
    bind.Action("ClickButtonChangeNickName", &UiViewChangeName::ClickButtonChangeNickName);
}

void UiViewChangeName::EnableCanvas() {
    UIView::EnableCanvas();
    UpdateContent();
    inputField->Focus();
}

void UiViewChangeName::UpdateContent() {
    priceText->text = std::to_string(CrystalFee);
    // The field starts with the present name, which is refused as no change, so the pay button
    // stays hidden until the text differs.
    inputField->SetValue(Player().NickName);
    CheckNickName();
}

void UiViewChangeName::CheckNickName() {
    const std::string name = inputField->Value();
    std::string message = rules.Objections(name);
    // A shortage of crystals counts as one more objection and hides the button too.
    if (Player().Crystal < CrystalFee) message += Localize("SCENE_CHANGENICKCONFIRM_FailCrystal", CrystalFee);

    textPByteCount->text = NicknameRules::ByteCount(name);
    textPConditionResult->text = message;
    textPConditionResult->object->SetActive(!message.empty());
    buttonPayCrystal->object->SetActive(message.empty());
}

void UiViewChangeName::ClickButtonChangeNickName() {
    Pop();
    const auto confirmation = UIViewNavigation::Push<UiViewChangeNameConfirm>("ChangeNickConfirm");
    // The field is read after the pop, so closing must leave its text alone.
    confirmation->UpdateContent(inputField->Value());
}

}  // namespace game
