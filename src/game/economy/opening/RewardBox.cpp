/*
 * Shows the closed box, keeps it pulsing until it is tapped, and calls the `opened` actions when
 * it has burst. SetItem puts the item's picture under the target object, and Chest later looks
 * there for an animator, so the item has to be set before InitBox for the drop clip to play. Open
 * and the delayed call it makes both end in Finish.
 */
#include "game/economy/opening/RewardBox.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/text/LocalizationManager.h"
#include "game/data/tables/SOItem.h"

namespace game {

REGISTER_COMPONENT(RewardBox);

void RewardBox::Bind(Binder& bind) {
    bind.Field("targetTransformItemImage", targetTransformItemImage);
    bind.Field("textPBoxName", textPBoxName);
    bind.Field("img_bgColorGlow", img_bgColorGlow);
    bind.Field("tmp_tapToOpen", tmp_tapToOpen);
    bind.Field("color_glow_normal", color_glow_normal);
    bind.Field("X", X);
    bind.Field("Y", Y);
    bind.Field("opened", opened);
    bind.Action("Open", &RewardBox::Open);
}

void RewardBox::SetItem(const SOItem& item) {
    item.GetItemImage().Instantiate(targetTransformItemImage);
    // Without a text for this product the label keeps what it already shows.
    if (LocalizationManager::HasText(item.ProductID)) textPBoxName->text = Localize(item.ProductID);
}

void RewardBox::InitBox() {
    object->Show();
    img_bgColorGlow->color = color_glow_normal;
    tmp_tapToOpen->color = Color::White().WithAlpha(0);
    Tween::Fade(tmp_tapToOpen, 0.65f, 0.5f);
    targetTransformItemImage->SetLocalScale(0);
    Tween::Scale(targetTransformItemImage, 1.8f, 0.5f).Ease(Ease::OutBack);
    if (const auto chest = Chest()) chest->Play("drop");
    // The entrance tweens take 0.5 s, so they are over before the idle pulse drives the same
    // picture and text.
    CallLater(0.8f, [this] { BoxAnimationIdle(); });
}

void RewardBox::BoxAnimationIdle() {
    constexpr float seconds = 0.65f;
    Tween::Sequence(this)
        .Join(Tween::LocalMoveY(targetTransformItemImage, -90, seconds))
        .Join(Tween::Scale(targetTransformItemImage, Vec3(X, Y, X), seconds))
        .Join(Tween::Fade(img_bgColorGlow, 0.55f, seconds))
        .Join(Tween::Fade(tmp_tapToOpen, 1, seconds))
        .Yoyo();
}

void RewardBox::Open() {
    const auto chest = Chest();
    // Without an "open" clip the box finishes at once. Otherwise the first tap sets `bursting` and
    // goes on to play the clip, and a second tap finds it set and finishes early.
    if (!chest || std::exchange(bursting, true)) return Finish();
    tmp_tapToOpen->object->Hide();
    Tween::Opacity(textPBoxName, 0, 0.5f);
    chest->Play("open");
    CallLater(*chest->ClipLength("open"), [this] { Finish(); });
}

void RewardBox::Finish() {
    // The actions are taken out before they run, so when a second tap has finished early, the
    // delayed Finish finds nothing left to call.
    std::exchange(opened, {}).Invoke();
}

// An animator without an "open" clip counts as none, which is why Open can read the clip's length
// without checking it again.
Ref<Animator> RewardBox::Chest() const {
    const auto animator = targetTransformItemImage->GetInChildren<Animator>();
    return animator && animator->ClipLength("open") ? animator : nullptr;
}

}  // namespace game
