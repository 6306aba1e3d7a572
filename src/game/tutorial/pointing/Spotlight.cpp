/*
 * Lays a spotlight over a widget, given directly or found by name, and keeps its place and size
 * equal to the widget's rectangle in the window.
 */
#include "game/tutorial/pointing/Spotlight.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTest.h"

namespace game {
namespace {

constexpr float SwollenScale = 1.1f;

Ref<Object> FindOnScreen(std::string_view name) {
    // The first canvas in the stack that has such a node wins. If none has, the fault is logged
    // and the spotlight stays where it was.
    for (const Ref<Canvas>& canvas : Canvas::Stack()) {
        if (const Ref<Object> widget = canvas->object->Find(name)) return widget;
    }
    Log::Fault("The tutorial finds no '{}' to point at", name);
    return nullptr;
}

}  // namespace

REGISTER_COMPONENT(Spotlight);

void Spotlight::Bind(Binder& bind) {
    bind.Field("over", over);
    bind.Optional("aim", aim);
}

void Spotlight::Show(Ref<Object> widget) {
    target = widget ? widget : FindOnScreen(over);
    object->Show();
    LateUpdate();
    // Ends a swell left from an earlier showing and goes back to scale 1, so that repeated calls
    // do not grow from a half-swollen size.
    Tween::Kill(this);
    object->SetLocalScale(1);
    Tween::Scale(this, SwollenScale, SwellSeconds);
}

void Spotlight::LateUpdate() {
    if (!target) return;
    const Rect box = HitTest::WindowRect(*target);
    object->SetPosition(Canvas::FromWindow(box.Center()));
    object->SetSize(box.Size() / Canvas::PixelsPerUnit());
}

}  // namespace game
