// The game's loudspeaker: two sources of music, and effects that overlap. A piece of music is the score
// content/audio/music/NAME.yaml and an effect the recipe content/audio/effects/NAME.yaml (see docs/audio.md). It
// behaves the same when nothing is heard, as without an audio device.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Data;

// The name of an effect in content, where an unknown one is an error. Empty means silence.
struct SoundName : std::string {
    SoundName() = default;
    SoundName(std::string name) : std::string(std::move(name)) {}
    SoundName(const char* name) : std::string(name) {}
};
void Read(const Data& data, SoundName& name);

class MusicSource {
public:
    // Replaces what this source was playing. The delay is in real seconds. An unknown piece is a fault.
    void Play(std::string_view piece, bool loop, float delay = 0);
    void Stop();

    // Also while it waits for its delay. A piece that does not loop stops by itself.
    bool IsPlaying() const;
    // What was last played; empty once stopped.
    const std::string& Piece() const { return piece; }

    // From 0 to 1.
    float Volume() const { return volume; }
    void SetVolume(float value);

private:
    friend class Audio;
    explicit MusicSource(int channel) : channel(channel) {}

    int channel;
    std::string piece;
    double endsAt = 0;
    float volume = 1;
};

class Audio {
public:
    static constexpr int MusicSourceCount = 2;

    // Source 0 or 1.
    static MusicSource& Music(int index);
    static bool HasMusic(std::string_view name);

    // An empty name plays nothing, and an unknown one is a fault.
    static void PlayEffect(std::string_view name);
    static bool HasEffect(std::string_view name);
    static void SetEffectsVolume(float value);
    // The last few effects played, oldest first.
    static const std::vector<std::string>& RecentEffects();
};

}  // namespace engine
