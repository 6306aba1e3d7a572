/*
 * Renders a recipe into one mono buffer that each step adds to or changes in place: the voices,
 * the room's echoes, the jingle, and then the level. The jingle comes after the room and so gets
 * no echo. The level has to come last, because it measures the finished mix.
 */
#include "engine/audio/Recipe.h"

#include "engine/audio/Band.h"
#include "engine/audio/Voice.h"
#include "engine/content/Content.h"
#include "engine/content/Read.h"

namespace engine {
namespace {

// Of the loudest tenth of a second, which is about what the ear judges a short sound by.
constexpr float CommonDecibels = -15;
constexpr float HighestPeak = 0.85f;
constexpr float Inaudible = 0.001f;

void AddJingle(const Data& score, Band& band, Samples& mix) {
    const Samples stereo = band.Record(Score::From(score));
    // Left and right are added into one sample, so a peak of 0.5 keeps their sum within 1. The
    // floor keeps a silent recording from dividing by zero.
    const float gain = 0.5f / std::max(Peak(stereo), Inaudible);
    mix.resize(std::max(mix.size(), stereo.size() / 2));
    for (size_t i = 0; i < stereo.size(); ++i) mix[i / 2] += stereo[i] * gain;
}

// Echoes whose delays share no factor blur into the sound of a hall.
void AddRoom(float amount, Samples& mix) {
    // Makes space for the tail: in one second even the longest delay goes round 20 times, and 0.76
    // to the 20th is about 0.004.
    mix.resize(mix.size() + FramesIn(1));
    // A copy, so that each delay echoes the dry sound and not the echoes already added to `mix`.
    const Samples dry = mix;
    for (const size_t delay : {1051, 1237, 1433, 1627, 1871, 2203}) {
        Samples echo(dry.size());
        float dulled = 0;
        for (size_t i = delay; i < dry.size(); ++i) {
            dulled = Lerp(dulled, dry[i - delay] + echo[i - delay], 0.55f);
            echo[i] = dulled * 0.76f;
            mix[i] += echo[i] * amount * 0.35f;
        }
    }
}

void SetLevel(float decibels, Samples& mix) {
    const size_t window = FramesIn(0.1);
    const size_t length = mix.size();
    // The silence added here lets a window start at any sample of the sound; the trimming below
    // takes it off again.
    mix.resize(length + window);
    float loudest = Inaudible;
    for (size_t i = 0; i < length; i += window / 4) loudest = std::max(loudest, Rms({&mix[i], window}));
    // The smaller gain wins. With a loudest window of 0.1 and a peak of 0.6, the loudness asks for
    // 1.78 but the peak allows only 1.42.
    const float gain =
        std::min(GainOfDecibels(CommonDecibels + decibels) / loudest, HighestPeak / std::max(Peak(mix), Inaudible));
    for (float& sample : mix) sample *= gain;
    while (!mix.empty() && std::abs(mix.back()) < Inaudible) mix.pop_back();
    mix.shrink_to_fit();
}

}  // namespace

Samples RenderRecipe(const Data& recipe, Band* band) {
    recipe.Allow({"voices", "jingle", "room", "level"});
    Samples mix;
    for (const Data& voice : recipe["voices"].Items()) AddVoice(voice, mix);
    if (recipe["room"]) AddRoom(recipe["room"].As<float>(), mix);
    if (recipe["jingle"] && band) AddJingle(recipe["jingle"], *band, mix);
    SetLevel(recipe["level"].Or(0.0f), mix);
    return mix;
}

Samples RenderEffect(std::string_view name, Band* band) {
    const std::string file = fmt::format("audio/effects/{}.yaml", name);
    return RenderRecipe(Data::Parse(Content::ReadFile(file), file), band);
}

}  // namespace engine
