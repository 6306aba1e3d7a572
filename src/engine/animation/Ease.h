// The standard curves along which a tween or a clip's key gets from one value to the next.
#pragma once

namespace engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // Stays at the start, and jumps at the very end.
    Step,
    // Darts almost the whole way at once, then creeps into place.
    Flash,
};
// clang-format on

// Exactly 0 up to `t` = 0 and exactly 1 from `t` = 1; between them some curves overshoot.
float Eased(Ease ease, float t);

}  // namespace engine
