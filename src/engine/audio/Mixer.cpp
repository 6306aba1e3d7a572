/*
 * Mixes music and effects into one stereo buffer under a single lock, which each public method
 * takes and the private ones expect to be held. Requests for music are only noted; Mix carries
 * them out, after the old piece has faded over one buffer.
 */
#include "engine/audio/Mixer.h"

#include <utility>

#include "engine/core/Math.h"

namespace engine {
namespace {

constexpr size_t MostEffects = 24;
constexpr float Ceiling = 0.95f;
constexpr float LimiterRecovery = 4.0f / SampleRate;

}  // namespace

void Mixer::AddBand(int source, std::unique_ptr<Band> band) {
    const std::lock_guard lock(mutex);
    sources.at(source).band = std::move(band);
}

void Mixer::AddEffect(std::string name, Samples samples) {
    const std::lock_guard lock(mutex);
    // A name that is already there keeps its samples. Sounding effects point into them, and a map
    // does not move its entries.
    effects.emplace(std::move(name), std::move(samples));
}

void Mixer::PlayMusic(int source, std::shared_ptr<const Score> score, bool loop, float delay) {
    const std::lock_guard lock(mutex);
    Music& music = sources.at(source);
    music.score = std::move(score);
    music.loop = loop;
    music.delay = delay;
    // Of several requests between two buffers only the last is played.
    music.changed = true;
}

void Mixer::SetMusicVolume(int source, float volume) {
    const std::lock_guard lock(mutex);
    sources.at(source).volume = volume;
}

void Mixer::PlayEffect(std::string_view name) {
    const std::lock_guard lock(mutex);
    const auto effect = effects.find(name);
    if (effect == effects.end()) return;
    // At the limit, the effect with the least left to play gives way.
    if (sounding.size() == MostEffects) sounding.erase(std::ranges::min_element(sounding, {}, std::ranges::size));
    sounding.emplace_back(effect->second);
}

void Mixer::SetEffectsVolume(float volume) {
    const std::lock_guard lock(mutex);
    effectsVolume = volume;
}

void Mixer::Mix(std::span<float> stereo) {
    const std::lock_guard lock(mutex);
    std::ranges::fill(stereo, 0.0f);
    for (Music& music : sources) {
        // Without a band the request stays marked as changed, and so waits for one.
        if (music.band) AddMusic(music, stereo);
    }
    AddEffects(stereo);
    Limit(stereo);
}

// The volume glides across the buffer, and down to nothing before a change of piece: a jump would click.
void Mixer::AddMusic(Music& music, std::span<float> stereo) {
    scratch.resize(stereo.size());
    music.band->Render(scratch);
    const float target = music.changed ? 0 : music.volume;
    for (size_t i = 0; i < stereo.size(); ++i)
        stereo[i] +=
            scratch[i] * Lerp(music.heardVolume, target, static_cast<float>(i) / static_cast<float>(stereo.size()));
    // The old piece has just been rendered down to nothing, so the new one begins with the next
    // buffer, at full set volume.
    if (std::exchange(music.changed, false)) music.band->Start(music.score, music.loop, music.delay);
    music.heardVolume = music.volume;
}

void Mixer::AddEffects(std::span<float> stereo) {
    for (std::span<const float>& left : sounding) {
        const size_t frames = std::min(left.size(), stereo.size() / 2);
        // Effects have one channel, so each sample goes to both sides: floats 0 and 1 take sample
        // 0.
        for (size_t i = 0; i < 2 * frames; ++i) stereo[i] += left[i / 2] * effectsVolume;
        left = left.subspan(frames);
    }
    std::erase_if(sounding, std::ranges::empty);
}

void Mixer::Limit(std::span<float> stereo) {
    for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
        // Counting the ceiling as a peak keeps the gain at 1 or below, and avoids a division by
        // zero in silence.
        const float peak = std::max({std::abs(stereo[i]), std::abs(stereo[i + 1]), Ceiling});
        // The gain drops at once and recovers slowly: a peak of 1.9 halves it, and the gap to 1
        // then shrinks to about a third in a quarter of a second. Both sides share it, which keeps
        // their balance.
        limiterGain = std::min(Lerp(limiterGain, 1.0f, LimiterRecovery), Ceiling / peak);
        stereo[i] *= limiterGain;
        stereo[i + 1] *= limiterGain;
    }
}

}  // namespace engine
