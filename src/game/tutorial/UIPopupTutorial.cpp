/*
 * Plays the step list from start to end. Opening the popup runs the first step; from then on a
 * tap, a timer or a step's own action calls MoveNextStep, which either begins the next step or
 * ends the tutorial. InitTutorialStep runs the step's action first and draws its line, guide and
 * tap area afterwards. CurrentStep is what ties these together: it counts the steps begun, so it
 * is also the index of the next one.
 */
#include "game/tutorial/UIPopupTutorial.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "game/app/analytics/EventManager.h"
#include "game/app/sound/SoundManager.h"
#include "game/data/UserDataManager.h"
#include "game/data/databases/DBUniqueStatic.h"
#include "game/lobby/inbox/ButtonNoticeManager.h"
#include "game/tutorial/pointing/Cursor.h"
#include "game/tutorial/pointing/Spotlight.h"

namespace game {
namespace {

// Counted from 1, so the first two steps are silent.
constexpr int FirstVoicedStep = 3;
constexpr float MoveSeconds = 0.35f;

const char* StateOf(AnimatorStatus status) {
    if (status == AnimatorStatus::Start) return "TutorialCharacterIn";
    return status == AnimatorStatus::Speak ? "TutorialCharacterSpeak" : "TutorialCharacterOut";
}

}  // namespace

REGISTER_COMPONENT(UIPopupTutorial);

Ref<UIPopupTutorial> UIPopupTutorial::Current() {
    for (const Ref<UIPopup>& popup : UIPopupNavigation::UIPopupList()) {
        if (const auto tutorial = popup.As<UIPopupTutorial>()) return tutorial;
    }
    return nullptr;
}

void UIPopupTutorial::Bind(Binder& bind) {
    UIPopup::Bind(bind);
    bind.Field("TutorialStepList", TutorialStepList);
    bind.Field("speaker", speaker);
    bind.Field("AutoNextStepDelay", AutoNextStepDelay);
    bind.Field("TweenTimeTextAnimation", TweenTimeTextAnimation);
    bind.Field("AbleToSkip", AbleToSkip);
    bind.Field("ImageBackground", ImageBackground);
    bind.Field("character", character);
    bind.Field("animatorCharacter", animatorCharacter);
    bind.Field("textPName", textPName);
    bind.Field("textScript", textScript);
    bind.Field("tapHint", tapHint);
    bind.Field("NextStepBackground", NextStepBackground);
    bind.Field("buttonSkip", buttonSkip);
    bind.Field("uiCursor", uiCursor);
    bind.Field("spriteCursor", spriteCursor);
    // Steps call these by name through their Function, so a renamed action no longer matches the
    // popup's file. A derived tutorial adds its own after calling this Bind.
    bind.Action("MoveNextStep", &UIPopupTutorial::MoveNextStep);
    bind.Action("TapBackground", &UIPopupTutorial::TapBackground);
    bind.Action("Skip", &UIPopupTutorial::Skip);
    bind.Action("EnableCharacter", [this] { character->Show(); });
    bind.Action("DisableCharacter", [this] { character->Hide(); });
    bind.Action("EnableBackground", [this] { ImageBackground->enabled = true; });
    bind.Action("DisableBackground", [this] { ImageBackground->enabled = false; });
}

void UIPopupTutorial::EnableCanvas() {
    UIPopup::EnableCanvas();
    Init();
    StartTutorial();
}

void UIPopupTutorial::Init() {
    buttonSkip->SetActive(AbleToSkip);
    SetName(Localize(speaker));
}

void UIPopupTutorial::StartTutorial() {
    Log::Info("튜토리얼 시작");
    MoveNextStep();
}

// Reached when the steps run out. Skip pops the popup without coming through here.
void UIPopupTutorial::EndTutorial() {
    DBUniqueStatic::instance->CheckMessageData();
    ButtonNoticeManager::RefreshButtonNotice();
    Log::Info("튜토리얼 종료");
    Pop();
}

void UIPopupTutorial::MoveNextStep() {
    // Drops a timer that is still waiting. Otherwise a tap during the delay of an automatic step
    // would lead on, and the timer would then lead on again, passing over a step.
    CancelCall("MoveNextStep");
    if (CurrentStep >= std::ssize(TutorialStepList)) return EndTutorial();
    // The count goes up before the step runs, so an action that calls MoveNextStep from inside
    // gets the following step and not the same one again.
    InitTutorialStep(TutorialStepList[CurrentStep++]);
}

void UIPopupTutorial::MoveNextStepAfter(float seconds) {
    CallLater("MoveNextStep", seconds, [this] { MoveNextStep(); });
}

void UIPopupTutorial::InitTutorialStep(const TutorialStep& step) {
    // The number of this step from 1, kept so that a change made by the action can be noticed. If
    // step 4's action leads on, step 5 is set up within the call, CurrentStep comes back as 5, and
    // the rest of step 4 is left out.
    const int number = CurrentStep;
    step.Function.Invoke();
    if (step.EnableLog) EventManager::instance->SendAnalyticsEvent(step.LogName, {UserDataManager::AuthUID});
    // An action has led on already, and the later step's line must stay.
    if (CurrentStep != number) return;

    NextStepBackground->SetActive(step.EnableNextStepBackground);
    tapHint->SetActive(step.EnableNextStepBackground);
    SetLine(step.TextCode.empty() ? "" : Localize(step.TextCode));
    if (!step.TextCode.empty() && number >= FirstVoicedStep)
        SoundManager::PlaySFX(VisualRandom::Range(0, 2) == 0 ? "Sound_HeadTalk_1" : "Sound_HeadTalk_2");
    if (step.AutoNextStep) MoveNextStepAfter(AutoNextStepDelay);
    // The guide is moved before his visibility changes, so MoveCharacterTo sees how the last step
    // left him: if he was hidden, he appears in the new place without gliding there.
    if (step.Place) MoveCharacterTo(step.Place);
    character->SetActive(!step.DisableCharacter);
    animatorCharacter->Play(StateOf(step.AnimatorStatus));
}

void UIPopupTutorial::MoveCharacterTo(Ref<Object> place) {
    // An earlier move that is still running would go on pulling him towards its own end.
    Tween::Kill(character);
    // With the place as parent, an anchored position of zero is the place itself, and both
    // branches end there at scale 1.
    character->SetParent(place);
    if (character->IsActive()) {
        Tween::AnchoredMove(character, Vec2(0), MoveSeconds).Ease(Ease::OutCubic);
        Tween::Scale(character, 1, MoveSeconds);
    } else {
        character->SetAnchoredPosition(Vec2(0));
        character->SetLocalScale(1);
    }
}

bool UIPopupTutorial::WaitsForTap() const {
    return NextStepBackground->IsShown() && !tweenerTextScript.IsPlaying();
}

// A tap on a line that is still being typed only finishes it, so that a double tap skips nothing.
void UIPopupTutorial::TapBackground() {
    if (WaitsForTap()) return MoveNextStep();
    // Killing the animation leaves the text cut off where it was, so the whole line is put in by
    // hand. This also happens in steps that take no tap: the line is finished, but nothing leads
    // on.
    tweenerTextScript.Kill();
    textScript->text = wholeLine;
}

void UIPopupTutorial::SetName(std::string name) {
    tweenerTextPName.Kill();
    // The name takes a quarter of the line's time, 0.125 seconds at the default of 0.5.
    tweenerTextPName = Tween::Type(textPName, std::move(name), TweenTimeTextAnimation / 4);
}

void UIPopupTutorial::SetLine(std::string line) {
    // Kept apart from the text on screen, which holds just a part while typing, so that
    // TapBackground can complete it.
    wholeLine = std::move(line);
    tweenerTextScript.Kill();
    tweenerTextScript = Tween::Type(textScript, wholeLine, TweenTimeTextAnimation);
}

void UIPopupTutorial::PointAt(Ref<Spotlight> button, Ref<Object> over) {
    button->Show(over);
    uiCursor->Click(button->Aim());
}

void UIPopupTutorial::StopPointingAt(Ref<Spotlight> button) {
    uiCursor->DisableCursor();
    button->Hide();
}

}  // namespace game
