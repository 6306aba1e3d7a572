/*
 * Swaps in a 2680 by 1025 reference size when width over height exceeds 2.4: 2500x1000 changes,
 * 2340x1080 (about 2.17) does not.
 */
#include "game/app/ui/CanvasResizer.h"

#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"

namespace game {

REGISTER_COMPONENT(CanvasResizer);

void CanvasResizer::Resize(Object& canvasObject) {
    const Ref<Canvas> canvas = canvasObject.Get<Canvas>();
    const Vec2 screen = Screen::Size();
    if (canvas && screen.x / screen.y > 2.4f) canvas->SetReferenceResolution({2680, 1025});
}

}  // namespace game
