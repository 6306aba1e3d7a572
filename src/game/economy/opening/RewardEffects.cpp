#include "game/economy/opening/RewardEffects.h"

namespace game {

void Flash(Ref<Image> image, float seconds) {
    Tween::Kill(image);
    image->object->Show();
    image->color = Color::White();
    Tween::Fade(image, 0, seconds).OnComplete([image] { image->object->Hide(); });
}

void PopIn(TweenTarget target, Vec3 from, float seconds, float delay) {
    target.object->SetLocalScale(from);
    Tween::Scale(target, 1, seconds).Delay(delay).Ease(Ease::OutBack);
}

}  // namespace game
