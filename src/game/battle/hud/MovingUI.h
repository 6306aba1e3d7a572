// Where one element of the HUD goes, and how it looks, when the HUD enters one of its states.
#pragma once

#include "engine/core/Visual.h"
#include "game/Prelude.h"

namespace game {

class MovingUI {
public:
    void Bind(Binder& bind);

    // Takes its place from where the element stands now, and leaves the element there.
    void Init();
    void Enter() const;

private:
    Ref<Object> element;
    // In screen widths and heights.
    Vec2 MoveRectVector3{0};
    Vec2 MovePosition{0};
    Vec3 ShowScale{1};
    Vec3 HideScale{1};
    float Delay = 0;
    float TweenTime = 1;
    bool DisableObejct = false;
    bool ChangeColor = false;
    engine::Color Color = engine::Color::Clear();
    Ref<Visual> Image;
};

}  // namespace game
