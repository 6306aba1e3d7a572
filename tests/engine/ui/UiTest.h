// A world whose window is exactly the reference size, so that a canvas unit is a pixel, with a pointer to play it by.
#pragma once

#include "WorldTest.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"

class UiTest : public WorldTest {
protected:
    UiTest() { engine::Screen::SetSize(engine::Canvas::StandardReference); }

    engine::Ref<engine::Object> MakeCanvas(const std::string& children) {
        return canvas = Make("{with: Canvas, children: [" + children + "]}");
    }
    template <class T>
    engine::Ref<T> Find(std::string_view name) const {
        return canvas->Find(name)->Get<T>();
    }

    static void Settle() {
        do engine::World::Step();
        while (!engine::Input::IsIdle());
    }
    // Positions are measured from the middle of the window.
    static void Feed(void (*feed)(engine::Vec2), engine::Vec2 at) {
        feed(engine::Canvas::ToWindow({at, 0}));
        Settle();
    }
    static void Tap(engine::Vec2 at) { Drag(at, at); }
    static void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 1) {
        Feed(engine::Input::FeedPointerDown, from);
        for (int i = 1; i <= steps; ++i) Feed(engine::Input::FeedPointerMove, engine::Lerp(from, to, 1.0f * i / steps));
        Feed(engine::Input::FeedPointerUp, to);
    }

    engine::Ref<engine::Object> canvas;
};
