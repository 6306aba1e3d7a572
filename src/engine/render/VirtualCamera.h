// A place and a lens for one phase of a scene. Showing it makes the CameraDirector blend over to it.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class TargetGroup;

class VirtualCamera : public Component {
public:
    // The one shown last among those that are shown.
    static Ref<VirtualCamera> Live();

    void Bind(Binder& bind) override;

    // Moves its framing towards the group's members.
    void Track(float seconds);
    Vec3 ViewPosition() const;
    float ViewSize() const;

    // Half the visible height; with a group, the most that it shows.
    float orthographicSize = 5;
    // The view grows on a narrow screen until it is this wide.
    float minWidth = 0;
    // Seconds that the blend to this one takes.
    float blendTime = 0.8f;

    // With a group it closes in on the members, never showing anything outside its full view.
    Ref<TargetGroup> follow;
    // How far it may close in: 1.25 makes things a quarter larger.
    float maxZoom = 1.25f;
    // World units kept free around the members, across and up the screen.
    Vec2 padding{4, 5};
    // Roughly the seconds that it takes to catch up.
    float damping = 0.8f;

protected:
    void OnShown() override;
    void OnHidden() override;

private:
    Vec2 FullHalfView() const;

    Vec2 shift{0};
    float zoom = 1;
};

}  // namespace engine
