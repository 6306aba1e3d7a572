// Plays one score at a time through the General MIDI sound font.
#pragma once

#include <memory>

#include "engine/audio/Samples.h"
#include "engine/audio/Score.h"

namespace engine {

class Band {
public:
    // Reads the sound font, which takes a moment. Throws when there is none.
    Band();
    ~Band();

    // Cuts off what it was playing; no score means silence.
    void Start(std::shared_ptr<const Score> score, bool loop, double delay = 0);
    // Overwrites `stereo` with what comes next.
    void Render(std::span<float> stereo);
    // The whole of a score, once, with a moment for its last notes to die away.
    Samples Record(const Score& score);

private:
    struct Synth;

    void StrikeWhatIsDue();

    std::unique_ptr<Synth> synth;
    std::shared_ptr<const Score> score;
    bool loop = false;
    double time = 0;
    size_t next = 0;
};

}  // namespace engine
