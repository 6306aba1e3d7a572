/*
 * Both ways of setting the width clamp it first, and a jump also pauses the tween, which would
 * otherwise overwrite the new width.
 */
#include "game/battle/hud/bars/SlidingBar.h"

namespace game {

void SlidingBar::JumpTo(float width) {
    if (slide) slide->Pause();
    SetWidth(Clamp(width));
}

void SlidingBar::SlideTo(float width, float seconds) {
    width = Clamp(width);
    if (width == Width()) return JumpTo(width);
    if (!slide) slide = Tween::Value(sprite, 0, 0, seconds, [this](float now) { SetWidth(now); });
    // Starts from the width shown now, so a slide that interrupts another does not jump.
    slide->Retarget(Width(), width, seconds);
}

}  // namespace game
