// Hearing a sound by itself, for whoever is writing it.
#include "engine/audio/Audio.h"
#include "engine/audio/Band.h"
#include "engine/audio/Recipe.h"
#include "launch/drive/Command.h"

namespace launch {
namespace {

using namespace engine;

const Command wav("wav", [](Driver&, Words& words) -> Json {
    const std::string name = words.Word("NAME");
    // The file is the rest of the line, so its path may contain spaces.
    const std::string file = words.Rest("FILE.wav");
    Band band;
    // A name with music is recorded in stereo; any other is rendered as an effect in mono.
    const int channels = Audio::HasMusic(name) ? 2 : 1;
    const Samples samples = channels == 2 ? band.Record(Score::Load(name)) : RenderEffect(name, &band);
    SaveWav(file, samples, channels);
    // Stereo samples count both channels, so 6 * SampleRate of them last 3 seconds.
    return {{"seconds", static_cast<double>(samples.size()) / channels / SampleRate},
            {"peakDb", Decibels(Peak(samples))},
            {"rmsDb", Decibels(Rms(samples))}};
});

}  // namespace
}  // namespace launch
