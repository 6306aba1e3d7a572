// A tutorial's stand-in for a widget of the screen beneath. While shown it lies exactly over that widget, whatever the
// window's shape, and the tutorial's shade leaves it lit. As a button it takes the tap in the widget's place.
#pragma once

#include "game/Prelude.h"

namespace game {

class Spotlight : public Component {
public:
    // It swells a little when it is shown.
    static constexpr float SwellSeconds = 0.5f;

    void Bind(Binder& bind) override;

    // Over that widget, or else the one that content names.
    void Show(Ref<Object> widget = nullptr);
    void Hide() { object->Hide(); }
    // Where the hand taps: the node `aim` below it, or else its middle.
    Ref<Object> Aim() const { return aim ? aim : object; }

private:
    void LateUpdate() override;

    // The name of a node of the scene.
    std::string over;
    Ref<Object> target;
    Ref<Object> aim;
};

}  // namespace game
