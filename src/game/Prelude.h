// What every file of the game takes for granted: the engine's core, under its short names.
#pragma once

#include "engine/content/Binder.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"

namespace game {

using namespace engine;

}  // namespace game
