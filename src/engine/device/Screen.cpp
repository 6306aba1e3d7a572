/*
 * Keeps the current surface size for whoever lays out or draws.
 */
#include "engine/device/Screen.h"

#include "engine/core/World.h"

namespace engine {
namespace {

const Int2 defaultSize(Screen::DefaultWidth, Screen::DefaultHeight);
Int2 size = defaultSize;

const PhaseHook forget(Phase::WorldEnd, [] { size = defaultSize; });

}  // namespace

Int2 Screen::Size() {
    return size;
}

void Screen::SetSize(Int2 pixels) {
    // Neither side drops below 1, so (0, 720) becomes (1, 720); Window divides by a ratio made
    // from the width.
    size = glm::max(pixels, Int2(1));
}

}  // namespace engine
