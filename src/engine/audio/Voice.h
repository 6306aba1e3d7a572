// One layer of a sound effect: an oscillator or noise, swept, filtered and shaped, sounded once or several times.
#pragma once

#include "engine/audio/Samples.h"

namespace engine {

class Data;

// Reads a voice of a recipe (see docs/audio.md) and adds it to `mix`, which grows to hold it.
void AddVoice(const Data& voice, Samples& mix);

}  // namespace engine
