/*
 * Lets the player choose a nickname and then open a first card box. Actions bound by name drive
 * it: the naming panel opens with the present name, a check of the text decides which buttons are
 * offered, and both accepting and keeping a name end in CloseNaming, which moves the tutorial on.
 * The box part plays a pretend filling of the gauge, points at the box and moves on once the
 * purchase is granted. EndTutorial then saves the progress.
 */
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "game/app/ui/ToastManager.h"
#include "game/app/ui/UIButton.h"
#include "game/data/Player.h"
#include "game/data/player/UserDataMin.h"
#include "game/economy/purchase/IAPManager.h"
#include "game/lobby/home/CardRewardGauge.h"
#include "game/lobby/home/IconBurst.h"
#include "game/lobby/home/UiViewMain.h"
#include "game/lobby/profile/UiViewMyInfo.h"
#include "game/nickname/NicknameRules.h"
#include "game/tutorial/UIPopupTutorial.h"
#include "game/tutorial/pointing/Spotlight.h"

namespace game {

// After the first battle: the player's free choice of a name, and the first box.
class UIPopupTutorial1_3 : public UIPopupTutorial {
public:
    void Bind(Binder& bind) override {
        UIPopupTutorial::Bind(bind);
        bind.Field("buttonCardBox", buttonCardBox);
        bind.Field("cardParticleParent", cardParticleParent);
        bind.Field("namingPanel", namingPanel);
        bind.Field("inputField", inputField);
        bind.Field("textPByteCount", textPByteCount);
        bind.Field("textPConditionResult", textPConditionResult);
        bind.Field("buttonPayCrystal", buttonPayCrystal);
        bind.Field("buttonKeepName", buttonKeepName);
        bind.Action("ShowNickNameChangePopup", &UIPopupTutorial1_3::ShowNickNameChangePopup);
        bind.Action("CheckNickName", &UIPopupTutorial1_3::CheckNickName);
        bind.Action("ClickButtonChangeNickName", &UIPopupTutorial1_3::ClickButtonChangeNickName);
        // The accept button's state stands for the result of the last CheckNickName, so submitting
        // a name that still has objections does nothing.
        bind.Action("SubmitName", [this] {
            if (buttonPayCrystal->IsActive()) ClickButtonChangeNickName();
        });
        bind.Action("CloseNaming", &UIPopupTutorial1_3::CloseNaming);
        bind.Action("PlayIncreaseCardParticle", &UIPopupTutorial1_3::PlayIncreaseCardParticle);
        bind.Action("ShowCursor", &UIPopupTutorial1_3::ShowCursor);
        bind.Action("ButtonClickCardBox", &UIPopupTutorial1_3::ButtonClickCardBox);
    }

private:
    void ShowNickNameChangePopup() {
        namingPanel->Show();
        inputField->SetValue(Player().NickName);
        inputField->Focus();
        // Run once by hand, so that the byte count, the objection and the buttons already fit the
        // prefilled name before the player types.
        CheckNickName();
    }

    void CheckNickName() {
        const std::string name = inputField->Value();
        // Whoever chose a name and then left before the box need not think of a second one.
        const bool mayKeep = name == Player().NickName && name != Localize("COMMANDER");
        textPByteCount->text = NicknameRules::ByteCount(name);
        textPConditionResult->text = rules.Objections(name);
        // A name that may be kept hides its objection, because the keep button is offered for it
        // even if the rules object. A stored name equal to the localized COMMANDER text may not be
        // kept, so an objection to that one is shown.
        textPConditionResult->object->SetActive(!textPConditionResult->text.empty() && !mayKeep);
        buttonPayCrystal->SetActive(textPConditionResult->text.empty());
        buttonKeepName->SetActive(mayKeep);
    }

    // Takes the field's text without checking it again, so it must be reached only while
    // buttonPayCrystal is active, as SubmitName makes sure. The record changes first, since the
    // uploads and both refreshed views come after it.
    void ClickButtonChangeNickName() {
        Player().NickName = inputField->Value();
        Player().UploadData();
        UserDataMin(Player()).UploadData();
        UiViewMyInfo::instance->UpdateContent();
        UiViewMain::instance->UpdateContent();
        ToastManager::PrintToast(Localize("TOASTMSG_001"));
        CloseNaming();
    }

    void CloseNaming() {
        namingPanel->Hide();
        MoveNextStep();
    }

    // Only for show: the record's own gauge stays as it is.
    void PlayIncreaseCardParticle() {
        const Ref<CardRewardGauge> gauge = buttonCardBox;
        BoxLight()->Show();
        // The gauge stays disabled from here until ShowCursor enables it again, while the count
        // runs from 0 up to its capacity. The counting callback holds its own reference to the
        // gauge and does not need this popup.
        gauge->SetEnabled(false);
        cardParticleParent->Play();
        IconBurst::CountUp(gauge->object, 0, gauge->capacity, [gauge](int cards) { gauge->Show(cards); });
    }

    void ShowCursor() {
        PointAt(BoxLight());
        // The box comes back to life only when the spotlight has finished swelling, half a second
        // after the hand begins to point.
        CallLater(Spotlight::SwellSeconds, [this] { buttonCardBox->SetEnabled(true); });
    }

    // The tutorial ends only with the box in hand, and both are saved together. Until then it can be asked for again.
    void ButtonClickCardBox() {
        const auto onGranted = [this] {
            StopPointingAt(BoxLight());
            MoveNextStep();
        };
        // The callback uses this popup, and the grant may come later than the call, so WhileAlive
        // ties the one to the life of the other.
        IAPManager::instance->TryPurchase(buttonCardBox->box, WhileAlive(this, onGranted));
    }

    // Both states are set before the single upload, so no save made here has this tutorial
    // complete without the next one in progress.
    void EndTutorial() override {
        TutorialData& tutorials = Player().TutorialData;
        tutorials.Tutorial1_3 = TutorialStatus::Complete;
        tutorials.Tutorial2_1 = TutorialStatus::Progress;
        tutorials.UploadData();
        UIPopupTutorial::EndTutorial();
    }

    // Found through the gauge's parents at each call instead of being bound, so the gauge must sit
    // below a node with a Spotlight.
    Ref<Spotlight> BoxLight() const { return buttonCardBox->object->GetInParents<Spotlight>(); }

    Ref<CardRewardGauge> buttonCardBox;
    Ref<IconBurst> cardParticleParent;
    Ref<Object> namingPanel;
    Ref<InputField> inputField;
    Ref<Text> textPByteCount;
    Ref<Text> textPConditionResult;
    // Free, here.
    Ref<Object> buttonPayCrystal;
    Ref<Object> buttonKeepName;
    NicknameRules rules;
};

REGISTER_COMPONENT(UIPopupTutorial1_3);

}  // namespace game
