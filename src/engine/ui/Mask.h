// Cuts everything below its object off at the object's rectangle, for drawing and for touches.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class Mask : public Component {};

}  // namespace engine
