// An orthographic view of the world, looking along its object's forward. Screen positions are window pixels from the
// bottom left.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class Camera : public Component {
public:
    // No camera looks at or below an object of this layer: canvases paint their own models.
    static constexpr std::string_view CanvasLayer = "UI";

    // The shown cameras, in drawing order.
    static std::vector<Ref<Camera>> All();
    // The first of them; empty when there is none.
    static Ref<Camera> Main();

    void Bind(Binder& bind) override;

    bool Sees(std::string_view layer) const;
    Vec2 WorldToScreen(Vec3 point) const;
    // The point under a screen position, that far in front of the camera.
    Vec3 ScreenToWorld(Vec2 position, float distance = 0) const;
    Ray ScreenRay(Vec2 position) const;
    // The point of the plane y = 0 under a screen position.
    Vec3 ScreenToGround(Vec2 position) const;
    // For a window of that size; z is the depth in front of the camera, on the same scale as x and y.
    Mat4 WorldToPixels(Vec2 screen) const;

    // Half the visible height.
    float orthographicSize = 5;
    // The view grows on a narrow screen until it is this wide.
    float minWidth = 0;
    // Objects of no layer are in "Default".
    std::vector<std::string> layers{"Default"};
    // Without one, what was drawn before shows through.
    std::optional<Color> background;
    // Higher is drawn later.
    int order = 0;
    // Its part of the window, in fractions.
    Rect viewport{Vec2(0), Vec2(1)};

protected:
    void OnBound() override;
};

}  // namespace engine
