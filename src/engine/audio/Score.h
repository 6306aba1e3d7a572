// A piece of music, read from its text (see docs/audio.md) into the keys to press and when.
#pragma once

#include <string_view>
#include <vector>

namespace engine {

class Data;

struct Score {
    static constexpr int DrumChannel = 9;

    // From content/audio/music. Unlike Content::Load, it may be called on any thread.
    static Score Load(std::string_view name);
    static Score From(const Data& data);

    struct Part {
        int channel;
        int program;
        // From 0 to 1, and from -1 (left) to 1.
        float volume;
        float pan;
    };
    struct Stroke {
        double time;
        int channel;
        int key;
        // 0 lets the key go.
        int velocity;
    };

    std::vector<Part> parts;
    // In order of time.
    std::vector<Stroke> strokes;
    int bars = 0;
    double seconds = 0;
    float gain = 1;
};

}  // namespace engine
