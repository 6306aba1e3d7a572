/*
 * Plays music and effects by name after checking that the content exists. What was asked for is
 * recorded here first and then passed to the mixer if there is one, so the questions about pieces,
 * music volume and recent effects are answered without it. The end of a world resets it all.
 */
#include "engine/audio/Audio.h"

#include <set>

#include "engine/audio/Mixer.h"
#include "engine/audio/Speaker.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

constexpr size_t RememberedEffects = 32;

struct State {
    std::vector<std::string> recentEffects;
    // A fight asks for the same few many times a second.
    std::set<std::string, std::less<>> knownEffects;
} state;

const PhaseHook forget(Phase::WorldEnd, [] {
    for (int i = 0; i < Audio::MusicSourceCount; ++i) {
        Audio::Music(i).Stop();
        Audio::Music(i).SetVolume(1);
    }
    // This also forgets the known effects, so the next world looks them up in content again.
    state = {};
    Audio::SetEffectsVolume(1);
});

}  // namespace

void Read(const Data& data, SoundName& name) {
    name = data.Text();
    // A wrong name fails while the data is read, not when the sound is first wanted.
    if (!name.empty() && !Audio::HasEffect(name)) data.Fail("unknown sound '" + name + "'");
}

void MusicSource::Play(std::string_view name, bool loop, float delay) {
    // An unknown name leaves the current piece playing.
    if (!Audio::HasMusic(name)) return Log::Fault("unknown music '{}'", name);
    const auto score = std::make_shared<const Score>(Score::Load(name));
    piece = name;
    // On the real clock, like the delay: at 10, a delay of 2 and a piece of 30 seconds end at 42.
    endsAt = loop ? INFINITY : Time::Now(Timebase::Real) + delay + score->seconds;
    if (Mixer* mixer = Speaker::OpenMixer()) mixer->PlayMusic(channel, score, loop, delay);
}

void MusicSource::Stop() {
    piece.clear();
    if (Mixer* mixer = Speaker::OpenMixer()) mixer->PlayMusic(channel, nullptr, false, 0);
}

bool MusicSource::IsPlaying() const {
    return !piece.empty() && Time::Now(Timebase::Real) < endsAt;
}

void MusicSource::SetVolume(float value) {
    volume = Clamp01(value);
    if (Mixer* mixer = Speaker::OpenMixer()) mixer->SetMusicVolume(channel, volume);
}

MusicSource& Audio::Music(int index) {
    // Made on first use. `at` throws for any index but 0 and 1.
    static std::array sources{MusicSource(0), MusicSource(1)};
    return sources.at(index);
}

bool Audio::HasMusic(std::string_view name) {
    return Content::Exists(fmt::format("audio/music/{}.yaml", name));
}

void Audio::PlayEffect(std::string_view name) {
    if (name.empty()) return;
    if (!HasEffect(name)) return Log::Fault("unknown sound '{}'", name);
    // The list holds at most 32 names; the oldest makes room.
    if (state.recentEffects.size() == RememberedEffects) state.recentEffects.erase(state.recentEffects.begin());
    state.recentEffects.emplace_back(name);
    if (Mixer* mixer = Speaker::OpenMixer()) mixer->PlayEffect(name);
}

bool Audio::HasEffect(std::string_view name) {
    if (state.knownEffects.contains(name)) return true;
    // Only names that exist are remembered, so an unknown one is looked up each time. The
    // insertion is always new here, which makes the answer true.
    return Content::Exists(fmt::format("audio/effects/{}.yaml", name)) && state.knownEffects.emplace(name).second;
}

void Audio::SetEffectsVolume(float value) {
    // Unlike a music volume, this is not kept here, so without a mixer it has no effect.
    if (Mixer* mixer = Speaker::OpenMixer()) mixer->SetEffectsVolume(Clamp01(value));
}

const std::vector<std::string>& Audio::RecentEffects() {
    return state.recentEffects;
}

}  // namespace engine
