/*
 * Frames a scene from a component's own place and rotation, and can close in on a group. The
 * cameras that are shown stand in one roster, from which Live picks. Track works out the zoom and
 * shift that would fit the group and eases towards them; ViewPosition and ViewSize turn that state
 * into a view. Showing a camera resets it to the full view.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/content/Binder.h"
#include "engine/core/Roster.h"
#include "engine/device/Screen.h"
#include "engine/render/TargetGroup.h"

namespace engine {
namespace {

Roster<VirtualCamera> shown;

}  // namespace

REGISTER_COMPONENT(VirtualCamera);

Ref<VirtualCamera> VirtualCamera::Live() {
    Ref<VirtualCamera> last;
    shown.ForEach([&](VirtualCamera& camera) { last = camera; });
    return last;
}

void VirtualCamera::Bind(Binder& bind) {
    bind.Field("orthographicSize", orthographicSize);
    bind.Field("minWidth", minWidth);
    bind.Field("blendTime", blendTime);
    bind.Optional("follow", follow);
    bind.Field("maxZoom", maxZoom);
    bind.Field("padding", padding);
    bind.Field("damping", damping);
}

void VirtualCamera::OnShown() {
    shown.Add(this);
    shift = Vec2(0);
    zoom = 1;
}

void VirtualCamera::OnHidden() {
    shown.Remove(this);
}

// With minWidth 12 and an aspect of 0.5, 12 / 0.5 / 2 gives a half height of 12 and a half width
// of 6, which is the 12 asked for.
Vec2 VirtualCamera::FullHalfView() const {
    const Vec2 screen = Screen::Size();
    const float aspect = screen.x / screen.y;
    return Vec2(aspect, 1) * std::max(orthographicSize, minWidth / aspect / 2);
}

void VirtualCamera::Track(float seconds) {
    const std::vector<Vec3> members = follow ? follow->Positions() : std::vector<Vec3>();
    if (members.empty()) return;

    const Quat toView = glm::inverse(object->Rotation());
    // Inside out, so that the first member sets both corners.
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec3 member : members) {
        const Vec2 seen = toView * (member - object->Position());
        bounds = {glm::min(bounds.min, seen - padding), glm::max(bounds.max, seen + padding)};
    }
    const Vec2 full = FullHalfView();
    const Vec2 room = full * 2.0f / glm::max(bounds.Size(), 0.001f);
    const float wantedZoom = std::max(1.0f, std::min({room.x, room.y, maxZoom}));
    // How far the centre may move with the smaller view still inside the full one: a half width of
    // 10 at zoom 1.25 shows 8 and leaves 2.
    const Vec2 slack = full - full / wantedZoom;

    const float share = damping > 0 ? 1 - std::exp(-seconds / damping) : 1;
    // The inverse is blended because view size is linear in it. As shift moves by the same share,
    // the view stays within the full one on the way too.
    zoom = 1 / Lerp(1 / zoom, 1 / wantedZoom, share);
    shift = Lerp(shift, glm::clamp(bounds.Center(), -slack, slack), share);
}

Vec3 VirtualCamera::ViewPosition() const {
    return object->Position() + object->Rotation() * Vec3(shift, 0);
}

float VirtualCamera::ViewSize() const {
    return FullHalfView().y / zoom;
}

}  // namespace engine
