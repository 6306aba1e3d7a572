// Adds up all that is sounding, and turns it down for a moment where the sum would clip. The game, the audio device and
// the loader each call it from a thread of their own.
#pragma once

#include <array>
#include <map>
#include <mutex>

#include "engine/audio/Audio.h"
#include "engine/audio/Band.h"

namespace engine {

class Mixer {
public:
    // Music that was asked for before its band arrived starts then; an effect that has not arrived is not heard.
    void AddBand(int source, std::unique_ptr<Band> band);
    void AddEffect(std::string name, Samples samples);

    // No score stops the source.
    void PlayMusic(int source, std::shared_ptr<const Score> score, bool loop, float delay);
    void SetMusicVolume(int source, float volume);
    void PlayEffect(std::string_view name);
    void SetEffectsVolume(float volume);

    // Overwrites `stereo` with what comes next.
    void Mix(std::span<float> stereo);

private:
    struct Music {
        std::unique_ptr<Band> band;
        std::shared_ptr<const Score> score;
        bool loop = false;
        float delay = 0;
        bool changed = false;
        float volume = 1;
        float heardVolume = 1;
    };

    void AddMusic(Music& music, std::span<float> stereo);
    void AddEffects(std::span<float> stereo);
    void Limit(std::span<float> stereo);

    std::mutex mutex;
    std::array<Music, Audio::MusicSourceCount> sources;
    std::map<std::string, Samples, std::less<>> effects;
    // What is left of each effect that is playing, oldest first.
    std::vector<std::span<const float>> sounding;
    float effectsVolume = 1;
    float limiterGain = 1;
    Samples scratch;
};

}  // namespace engine
