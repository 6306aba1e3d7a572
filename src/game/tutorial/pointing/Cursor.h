// The tutorial's pointing hand. It taps on one spot, or drags from one spot to another, over and over.
#pragma once

#include <optional>

#include "engine/animation/Tween.h"
#include "game/Prelude.h"

namespace game {

class Cursor : public Component {
public:
    // In canvas units; a tap begins and ends in one place.
    struct Gesture {
        Vec3 from;
        Vec3 to;
    };

    void Bind(Binder& bind) override;

    void Click(Vec3 pos);
    // Keeps to the widget when that moves.
    void Click(Ref<Object> widget);
    void Drag(Vec3 from, Vec3 to);
    // The hand comes to rest where it is.
    void Reset();
    void DisableCursor();

    // What it asks of the player now.
    std::optional<Gesture> Shown() const;

private:
    void OnCreated() override { DisableCursor(); }
    void LateUpdate() override;
    void Begin(Vec3 from, Vec3 to);
    // Shows that picture after `delay`, and again every `period`.
    void RepeatPicture(bool pressed, float delay, float period);
    void ShowPicture(bool pressed);
    Vec3 OnCanvas(Vec3 place) const;

    // Its places are in the world, and it keeps to them whatever the camera does.
    bool overBoard = false;
    Ref<Object> hand;
    Ref<Object> imageLong;
    Ref<Object> imageShort;
    // Marks where a drag ends.
    Ref<Object> goal;

    Ref<Object> followed;
    Vec3 start{0};
    Vec3 end{0};
    float progress = 0;
    Tween moveSequence;
};

}  // namespace game
