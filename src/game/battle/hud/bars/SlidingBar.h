// One strip of a unit's bar, from empty to 1 wide. Health changes many times a second, so it reuses one tween, and
// leaves that alone while there is nowhere to go.
#pragma once

#include <algorithm>
#include <optional>

#include "engine/animation/Tween.h"
#include "game/Prelude.h"

namespace game {

class SlidingBar {
public:
    float Width() const { return sprite->object->LocalScale().x; }
    void JumpTo(float width);
    void SlideTo(float width, float seconds);
    void SetActive(bool active) { sprite->object->SetActive(active); }

    // Never quite 0, at which the strip's matrix could not be inverted.
    static float Clamp(float width) { return std::clamp(width, 0.0001f, 1.0f); }

    Ref<Visual> sprite;

private:
    void SetWidth(float width) { sprite->object->SetLocalScale({width, 1, 1}); }

    std::optional<Tween> slide;
};

}  // namespace game
