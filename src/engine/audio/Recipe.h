// Makes a sound effect from its recipe (see docs/audio.md).
#pragma once

#include <string_view>

#include "engine/audio/Samples.h"

namespace engine {

class Band;
class Data;

// Every effect comes out equally loud, but for its own `level`, and none clips. The band plays the recipe's jingle;
// without one the jingle is left out. Both may be called on any thread.
Samples RenderRecipe(const Data& recipe, Band* band);
Samples RenderEffect(std::string_view name, Band* band);

}  // namespace engine
