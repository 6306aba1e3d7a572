// Paints the canvases behind and over the world, when the renderer asks.
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Brush.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/WidgetWalk.h"

namespace engine {
namespace {

// Outlines, shadows and models reach beyond their rectangle; widgets further out of sight than this are not drawn.
constexpr float Overhang = 400;

// Positions and sizes in the tree are in the canvases' shared unit; this builds the matrix that
// takes them to window pixels, then draws the graphics in the order in which the walk meets them.
void PaintCanvas(Painter& painter, const Canvas& canvas) {
    Mat4 sharedToPixels(Canvas::PixelsPerUnit());
    sharedToPixels[3] = Vec4(Canvas::ToWindow(Vec3(0)), 0, 1);
    const float margin = Overhang * Canvas::PixelsPerUnit();

    WalkWidgets(canvas, [&](Object& widget, const Inherited& inherited) {
        if (inherited.opacity <= 0) return;
        for (const auto& component : widget.Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (!graphic || !graphic->enabled || graphic->color.a <= 0) continue;
            const Rect box = HitTest::WindowRect(widget);
            // The margin is in pixels like the box: at 0.5 pixels per unit, an overhang of 400
            // units lets a box lie up to 200 pixels outside the clip and still be drawn.
            if (!HasArea(Overlap({box.min - margin, box.max + margin}, inherited.clip))) continue;
            const Brush brush{painter, sharedToPixels, sharedToPixels * widget.Matrix(), widget.LocalRect(),
                              inherited.opacity};
            // A widget scaled to nothing along one axis has no area to fill, and its matrix cannot
            // be inverted.
            if (glm::determinant(glm::mat2(brush.toPixels)) == 0) continue;
            painter.PushClip(inherited.clip);
            Guard([&] { graphic->Draw(brush); });
            painter.PopClip();
        }
    });
}

// Called once with each value of the flag, so an uncovered canvas is painted in exactly one of the
// two passes, bottom first within it.
void PaintCanvases(Painter& painter, bool behindWorld) {
    for (const Ref<Canvas>& canvas : Canvas::Uncovered()) {
        if (canvas->behindWorld == behindWorld) PaintCanvas(painter, *canvas);
    }
}

// The variable exists only so that its initialiser runs at program start and sets the renderer's
// hooks.
[[maybe_unused]] const bool hooked = [] {
    Renderer::paintBackground = [](Painter& painter) { PaintCanvases(painter, true); };
    Renderer::paintOverlay = [](Painter& painter) { PaintCanvases(painter, false); };
    Renderer::isWorldCovered = [] {
        // A backdrop does not count, however opaque, since the world is drawn over it.
        return std::ranges::any_of(Canvas::Stack(),
                                   [](Ref<Canvas> canvas) { return canvas->Covers() && !canvas->behindWorld; });
    };
    return true;
}();

}  // namespace
}  // namespace engine
