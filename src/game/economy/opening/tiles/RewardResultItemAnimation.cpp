#include "game/economy/opening/tiles/RewardResultItemAnimation.h"

#include "game/economy/opening/UiViewRewardOpen.h"

namespace game {

void RewardResultItemAnimation::OnCreated() {
    object->opacity = 0;
}

void RewardResultItemAnimation::UpdateContent(UiViewRewardOpen* popup) {
    RewardPopup = popup;
}

void RewardResultItemAnimation::FadeIn() {
    Tween::Opacity(this, 1, 0.5f);
    if (!RewardPopup) return;
    const Vec3 scale = object->LocalScale();
    object->SetLocalScale(scale * 0.4f);
    Tween::Scale(this, scale, 0.35f).Ease(Ease::OutBack);
}

// In a summary, not while it fades in, or tapping quickly through the cards would skip it.
void RewardResultItemAnimation::OnPointerClick(const PointerEvent&) {
    if (RewardPopup && object->opacity < 1) return;
    DisableItem();
    if (RewardPopup) RewardPopup->MoveNextStep();
}

void RewardResultItemAnimation::DisableItem() {
    Disabled = true;
    object->Hide();
}

}  // namespace game
