/*
 * Visits a canvas's widgets depth first, parents before children, and hands each its accumulated
 * opacity and clip. The state is passed by value, so what one branch changes never reaches its
 * siblings.
 */
#include "engine/ui/WidgetWalk.h"

#include "engine/content/ComponentType.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Mask.h"

namespace engine {
namespace {

void Walk(Object& widget, Inherited inherited, const std::function<void(Object&, const Inherited&)>& visit) {
    inherited.opacity *= widget.opacity;
    visit(widget, inherited);
    if (widget.ChildCount() == 0) return;
    // A mask cuts its children, not its own widget, which has been visited already.
    if (widget.Get<Mask>()) inherited.clip = Overlap(inherited.clip, HitTest::WindowRect(widget));
    if (!HasArea(inherited.clip)) return;
    for (int i = 0; i < widget.ChildCount(); ++i) {
        Object& child = *widget.Child(i);
        if (!child.IsActive()) continue;
        const Ref<Canvas> nested = child.Get<Canvas>();
        // A nested canvas that is disabled or has a sortOrder set is left out with everything
        // below it.
        if (!nested || (nested->enabled && !nested->sortOrder)) Walk(child, inherited, visit);
    }
}

}  // namespace

REGISTER_COMPONENT(Mask);

void WalkWidgets(const Canvas& canvas, const std::function<void(Object&, const Inherited&)>& visit) {
    Inherited inherited{.clip = {Vec2(0), Screen::Size()}};
    // Starts above the canvas, since Walk multiplies in the canvas's own opacity.
    for (Ref<Object> above = canvas.object->Parent(); above; above = above->Parent())
        inherited.opacity *= above->opacity;
    Walk(*canvas.object, inherited, visit);
}

}  // namespace engine
