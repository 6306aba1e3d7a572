/*
 * Plays the opening and closing of a screen, and switches its skin and buttons. EnableCanvas and
 * DisableCanvas each replace the one running animation, so either can interrupt the other. The
 * closingShield also serves as the mark that a closing is under way. FinishClosing ends that
 * closing, whether its sequence ran out or a caller cut it short.
 */
#include "game/app/ui/UIScreen.h"

#include "game/app/ui/CanvasResizer.h"
#include "game/app/ui/UIButton.h"

namespace game {
namespace {

constexpr Color colorBackgroundBorderBlue{0.1745283f, 0.7102409f, 1, 1};
constexpr Color colorBackgroundBorderPurple{0.6560125f, 0.2877358f, 1, 1};
constexpr Color colorBackgroundEnabled{0, 0, 0, 210.0f / 255};
constexpr Color colorBackgroundDisabled = Color::Clear();
constexpr float OpenSeconds = 0.35f;
constexpr float CloseSeconds = 0.25f;

}  // namespace

void UIScreen::Bind(Binder& bind) {
    bind.Field("ViewName", ViewName);
    bind.Field("doScaleOnEnable", doScaleOnEnable);
    bind.Field("showPanelBackground", showPanelBackground);
    bind.Field("arrayBackgroundImage", arrayBackgroundImage);
    bind.Optional("imageBorder", imageBorder);
    bind.Field("spriteBackgroundBlue", spriteBackgroundBlue);
    bind.Field("spriteBackgroundPurple", spriteBackgroundPurple);
    // This and the background below depend on flags bound above, so the flags must be bound first.
    if (doScaleOnEnable) {
        bind.Field("ParentPanel", TransformParentPanel);
    } else {
        bind.Optional("ParentPanel", TransformParentPanel);
    }
    if (showPanelBackground) bind.Field("ImageBackground", ImageBackground);
    bind.Action("UpdateContent", &UIScreen::UpdateContent);
    bind.Action("EnableUIButton", &UIScreen::EnableUIButton);
    bind.Action("DisableUIButton", &UIScreen::DisableUIButton);
}

void UIScreen::OnBound() {
    if (ViewName.empty()) ViewName = object->name;
    if (showPanelBackground) {
        ImageBackground->enabled = true;
        // Starts clear, so that the first opening has something to darken from.
        ImageBackground->color = colorBackgroundDisabled;
    }
    CanvasResizer::Resize(*object);
}

void UIScreen::EnableCanvas() {
    animation.Kill();
    // On reopening in mid-closing, a shield left behind would block touches and make the next
    // DisableCanvas return at once.
    if (closingShield) closingShield->Destroy();
    object->Show();

    animation = Tween::Sequence(this);
    if (showPanelBackground) animation.Join(Tween::Color(ImageBackground, colorBackgroundEnabled, OpenSeconds));
    if (doScaleOnEnable) {
        // Each opening grows from nothing, even if it interrupts a closing; OutBack overshoots 1 a
        // little before it settles.
        TransformParentPanel->SetLocalScale(0);
        animation.Join(Tween::Scale(TransformParentPanel, 1, OpenSeconds).Ease(Ease::OutBack));
    }
}

void UIScreen::DisableCanvas() {
    // A repeated call while closing changes nothing, so one closing leads to one OnClosed.
    if (closingShield) return;
    closingShield = Object::Create("closingShield", object);
    // Anchors from 0 to 1 stretch the shield over the whole screen object.
    closingShield->SetAnchors({Vec2(0), Vec2(1)});
    closingShield->Add<Image>()->color = Color::Clear();

    animation.Kill();
    animation = Tween::Sequence(this).OnComplete([this] { FinishClosing(); });
    if (doScaleOnEnable) animation.Join(Tween::Scale(TransformParentPanel, 0, CloseSeconds));
    if (showPanelBackground) animation.Join(Tween::Color(ImageBackground, colorBackgroundDisabled, CloseSeconds));
}

void UIScreen::FinishClosing() {
    // Does nothing on a screen that is not closing, which lets UIViewNavigation::Push call it on
    // every view it opens.
    if (!closingShield) return;
    closingShield->Destroy();
    animation.Kill();
    object->Hide();
    // Comes last, because a popup destroys its object here.
    OnClosed();
}

void UIScreen::SetSkinBlue() {
    SetSkin(spriteBackgroundBlue, colorBackgroundBorderBlue);
}

void UIScreen::SetSkinPurple() {
    SetSkin(spriteBackgroundPurple, colorBackgroundBorderPurple);
}

void UIScreen::SetSkin(const Sprite& background, Color border) {
    for (const Ref<Image>& image : arrayBackgroundImage) image->sprite = background;
    if (imageBorder) imageBorder->color = border;
}

void UIScreen::EnableUIButton() {
    SetButtonsEnabled(true);
}

void UIScreen::DisableUIButton() {
    SetButtonsEnabled(false);
}

void UIScreen::SetButtonsEnabled(bool enabled) {
    for (const Ref<UIButton>& button : object->GetAllInChildren<UIButton>()) {
        // Hidden buttons keep their state, so one that is shown later may differ from the rest.
        if (button->object->IsShown()) button->SetEnabled(enabled);
    }
}

}  // namespace game
