/*
 * Shrinks the camera's viewport once, on the first frame, and centres it; a later change of screen
 * size is not followed.
 */
#include "game/battle/stage/camera/CameraTest.h"

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"

namespace game {

REGISTER_COMPONENT(CameraTest);

void CameraTest::OnFirstFrame() {
    constexpr float referenceAspect = 2.164251f;
    const Vec2 screen = Screen::Size();
    const float ratio = screen.x / screen.y / referenceAspect;
    // A screen narrower than the reference keeps its full width and loses height. At 16:9 the
    // ratio is about 0.82, so the view covers the middle 82% of the height.
    const Vec2 half = (ratio < 1 ? Vec2(1, ratio) : Vec2(1 / ratio, 1)) * 0.5f;
    object->Get<Camera>()->viewport = {0.5f - half, 0.5f + half};
}

}  // namespace game
