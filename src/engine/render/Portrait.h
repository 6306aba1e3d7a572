// The picture of a model, standing at rest and looking a little past the viewer.
#pragma once

#include <string_view>

#include "engine/render/Bitmap.h"

namespace engine {

class Gpu;

// It reads the template without making its objects, so that drawing leaves the world untouched.
Bitmap DrawPortrait(Gpu& gpu, std::string_view model, int pixels, bool grey);
// A driver may compile shaders when they are first used; this spares the first real portrait that wait.
void RehearsePortrait(Gpu& gpu);

}  // namespace engine
