/*
 * Finds what lies at a window pixel by walking the widgets of the canvases with the clip they
 * inherit. GraphicAt is the base of the touch queries: HandlerAt climbs from its result to a
 * PointerHandler, and WorldHandlerAt casts a ray into the world unless that graphic takes the
 * touch. VisibleWidgets walks only the uncovered canvases and checks opacity too, which the touch
 * queries do not.
 */
#include "engine/ui/HitTest.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/WidgetWalk.h"

namespace engine {
namespace {

// Flat, because a widget's depth may well be scaled to nothing.
bool Covers(const Object& widget, Vec2 position) {
    const glm::mat2 axes(widget.Matrix());
    // Without this, the inverse below would divide by zero.
    if (glm::determinant(axes) == 0) return false;
    // The point is moved into the shared space, then relative to the widget, and last freed of its
    // turn and scale, so a turned widget is hit by its true shape and not by its upright box.
    return widget.LocalRect().Contains(glm::inverse(axes) * Vec2(Canvas::FromWindow(position) - widget.Position()));
}

}  // namespace

Ref<Graphic> HitTest::GraphicAt(Vec2 position) {
    const auto stack = Canvas::Stack();
    Ref<Graphic> topmost;
    // The stack runs from bottom to top, so it is searched backwards and the first canvas with a
    // hit ends the search. Within a canvas a later match replaces an earlier one, as later widgets
    // are painted over earlier ones.
    for (auto canvas = stack.rbegin(); canvas != stack.rend() && !topmost; ++canvas) {
        WalkWidgets(**canvas, [&](Object& widget, const Inherited& inherited) {
            const Ref<Graphic> graphic = widget.Get<Graphic>();
            if (!graphic || !graphic->enabled || graphic->touch == Touch::Deaf) return;
            if (inherited.clip.Contains(position) && Covers(widget, position)) topmost = graphic;
        });
    }
    return topmost;
}

Ref<Component> HitTest::HandlerAt(Vec2 position) {
    const Ref<Graphic> graphic = GraphicAt(position);
    return graphic ? NearestHandler<PointerHandler>(graphic->object) : nullptr;
}

Ref<Component> HitTest::WorldHandlerAt(Vec2 position) {
    // A graphic that only blocks widgets does not end the search here, though HandlerAt still
    // starts from it.
    if (const Ref<Graphic> graphic = GraphicAt(position); graphic && graphic->touch == Touch::Takes) return nullptr;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return nullptr;
    // One below the handler's own object counts only in the group "Touch": a unit's wide zones hang below its cell,
    // too.
    const auto hit = Physics::Raycast(camera->ScreenRay(position), [](const Collider& collider) {
        const Ref<Component> handler = NearestHandler<TouchHandler>(collider.object);
        return handler && (handler->object == collider.object || collider.Group() == "Touch");
    });
    return hit ? NearestHandler<TouchHandler>(hit->collider->object) : nullptr;
}

Rect HitTest::WindowRect(const Object& widget) {
    const Rect local = widget.LocalRect();
    const glm::mat2 axes(widget.Matrix());
    const Vec2 middle = Canvas::ToWindow(widget.ToWorld(Vec3(local.Center(), 0)));
    // The absolute axes give the half size of the upright box. A widget of 100 by 20 units, turned
    // a quarter at 2 pixels per unit, has a reach of (20, 100), so its box is 40 by 200 pixels.
    const Vec2 reach = glm::mat2(glm::abs(axes[0]), glm::abs(axes[1])) * local.Size() * (Canvas::PixelsPerUnit() / 2);
    return {middle - reach, middle + reach};
}

std::vector<Ref<Object>> HitTest::VisibleWidgets() {
    std::vector<Ref<Object>> visible;
    for (const Ref<Canvas>& canvas : Canvas::Uncovered()) {
        WalkWidgets(*canvas, [&](Object& widget, const Inherited& inherited) {
            const Rect box = WindowRect(widget);
            const bool collapsed = glm::determinant(glm::mat2(widget.Matrix())) == 0;
            if (inherited.opacity <= 0 || collapsed) return;
            // A widget with an empty rectangle overlaps nothing, so its centre decides instead.
            if (HasArea(Overlap(box, inherited.clip)) || inherited.clip.Contains(box.Center()))
                visible.push_back(widget);
        });
    }
    return visible;
}

}  // namespace engine
