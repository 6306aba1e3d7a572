/*
 * Computes the curves from one set of ease-in formulas. Eased settles the ends and the curves
 * without a family, then splits the enum value into a family and a form, and mirrors In for the
 * out and in-out forms. That arithmetic needs Ease and Family in the same order, with three
 * entries of Ease to each family.
 */
#include "engine/animation/Ease.h"

#include "engine/core/Math.h"

namespace engine {
namespace {

// In the order of `Ease`, where each has an in, an out and an in-out form.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Back, Elastic, Bounce };

float BounceOut(float t) {
    const auto arc = [t](float middle, float top) { return 7.5625f * (t - middle) * (t - middle) + top; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

float In(Family family, float t) {
    constexpr float overshoot = 1.70158f;
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * Pi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Family::Elastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * Pi / 3);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t >= 1) return 1;
    if (t <= 0 || ease == Ease::Step) return 0;
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Flash) return 1 - std::pow(1 - t, 8.0f);

    // InOutCubic is 8 places after InSine: 8 / 3 = 2 is Cubic, and 8 % 3 = 2 is the in-out form.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / 3);
    switch (index % 3) {
        case 0: return In(family, t);
        case 1: return 1 - In(family, 1 - t);
        // Two half-size copies, the second turned round. InOutQuad gives 0.5 * 0.5 / 2 = 0.125 at
        // t = 0.25, and 1 - 0.125 = 0.875 at t = 0.75.
        default: return t < 0.5f ? In(family, 2 * t) / 2 : 1 - In(family, 2 - 2 * t) / 2;
    }
}

}  // namespace engine
