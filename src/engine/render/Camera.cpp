/*
 * Keeps a roster of cameras and converts between world and window positions. WorldToPixels holds
 * the whole projection, and the other conversions use it or its inverse with the current screen
 * size. As the view is orthographic, a camera's screen rays all run along its forward and differ
 * only in origin.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/Binder.h"
#include "engine/core/Roster.h"
#include "engine/device/Screen.h"

namespace engine {
namespace {

Roster<Camera> cameras;

}  // namespace

REGISTER_COMPONENT(Camera);

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> shown;
    cameras.ForEach([&](Camera& camera) {
        if (camera.object->IsShown()) shown.push_back(camera);
    });
    // Cameras of equal order stay in roster order, which also settles which of them is Main.
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a->order < b->order; });
    return shown;
}

Ref<Camera> Camera::Main() {
    const auto shown = All();
    return shown.empty() ? nullptr : shown.front();
}

void Camera::Bind(Binder& bind) {
    bind.Field("orthographicSize", orthographicSize);
    bind.Field("minWidth", minWidth);
    bind.Field("layers", layers);
    bind.Field("background", background);
    bind.Field("order", order);
}

void Camera::OnBound() {
    cameras.Add(this);
}

bool Camera::Sees(std::string_view layer) const {
    return std::ranges::find(layers, layer) != layers.end();
}

Mat4 Camera::WorldToPixels(Vec2 screen) const {
    const Vec2 pixels = screen * viewport.Size();
    // With size 5, a view 720 pixels high has 72 pixels a unit; a minWidth of 20 on 720 pixels of
    // width lowers that to 36.
    float scale = pixels.y / (2 * orthographicSize);
    if (minWidth > 0) scale = std::min(scale, pixels.x / minWidth);
    const Mat4 lens = glm::scale(glm::translate(Mat4(1), Vec3(screen * viewport.Center(), 0)), Vec3(scale));
    // A point is first taken relative to the camera, then turned back, scaled and moved to the
    // viewport's centre.
    return glm::translate(lens * glm::mat4_cast(glm::inverse(object->Rotation())), -object->Position());
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
    return WorldToPixels(Screen::Size()) * Vec4(point, 1);
}

Vec3 Camera::ScreenToWorld(Vec2 position, float distance) const {
    return ScreenRay(position).At(distance);
}

Ray Camera::ScreenRay(Vec2 position) const {
    return {glm::inverse(WorldToPixels(Screen::Size())) * Vec4(position, 0, 1), object->Forward()};
}

Vec3 Camera::ScreenToGround(Vec2 position) const {
    const Ray ray = ScreenRay(position);
    // A level ray never crosses the plane and gives its origin. From height 10 with a direction y
    // of -0.5, the point lies 20 along.
    return ray.direction.y == 0 ? ray.origin : ray.At(-ray.origin.y / ray.direction.y);
}

}  // namespace engine
