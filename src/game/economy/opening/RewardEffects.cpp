/*
 * Small tween helpers that set the starting look at once and leave the rest to tweens, so they
 * return before the effect is over.
 */
#include "game/economy/opening/RewardEffects.h"

namespace game {

void Flash(Ref<Image> image, float seconds) {
    // Stops an earlier fade, which would otherwise go on dimming the image during the new flash.
    Tween::Kill(image);
    image->object->Show();
    image->color = Color::White();
    Tween::Fade(image, 0, seconds).OnComplete([image] { image->object->Hide(); });
}

void FlyIcon(Ref<Object> icon, Vec3 from, Vec3 to, float delay, std::function<void()> arrived) {
    constexpr Vec2 scatterReach{400, 250};
    Tween::Kill(icon);
    icon->Show();
    icon->SetPosition(from);
    const Vec2 scatter{VisualRandom::Range(-1.0f, 1.0f), VisualRandom::Range(-1.0f, 1.0f)};
    Tween::AnchoredMove(icon, scatter * scatterReach, 0.1f);
    // The delay counts from the call, not from the end of the 0.1 s scatter, so a shorter delay
    // would make the two moves overlap.
    Tween::Move(icon, to, 0.2f).Delay(delay).OnComplete([icon, arrived = std::move(arrived)] {
        icon->Hide();
        arrived();
    });
}

void PopIn(TweenTarget target, Vec3 from, float seconds, float delay) {
    // Set at once, so the target waits out the delay at `from`.
    target.object->SetLocalScale(from);
    Tween::Scale(target, 1, seconds).Delay(delay).Ease(Ease::OutBack);
}

}  // namespace game
