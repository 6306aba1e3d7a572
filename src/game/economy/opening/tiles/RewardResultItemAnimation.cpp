#include "game/economy/opening/tiles/RewardResultItemAnimation.h"

namespace game {

void RewardResultItemAnimation::OnCreated() {
    object->opacity = 0;
}

void RewardResultItemAnimation::UpdateContent(UiViewRewardOpen* popup) {
    if (!popup) DisableRayCastTarget();
}

void RewardResultItemAnimation::FadeIn() {
    Tween::Opacity(this, 1, 0.5f);
}

}  // namespace game
