// The flourishes that the parts of a box opening share.
#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace game {

// Shows the image opaque white, fades it away and hides it.
void Flash(Ref<Image> image, float seconds);
// Springs to its full size from `from`.
void PopIn(TweenTarget target, Vec3 from, float seconds, float delay = 0);

// Throws a little card out from `from` to a random point around the middle, and after `delay` sends it on to `to`,
// where it hides and `arrived` runs.
void FlyIcon(
    Ref<Object> icon, Vec3 from, Vec3 to, float delay, std::function<void()> arrived = [] {});

// A scale to pop in from.
inline constexpr Vec3 NoWidth{0, 1, 1};

}  // namespace game
