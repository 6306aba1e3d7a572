/*
 * Synthesises one voice of an effect, sample by sample, and adds it to the mix. AddVoice works out
 * when and how high each repeat sounds, and calls Sound on a single Voice for all of them. Within
 * Sound, the oscillator runs through the filters and the drive before the envelope and tremolo
 * shape its loudness. The repeats share the Voice's random numbers, so they differ from each other
 * but come out the same on every run.
 */
#include "engine/audio/Voice.h"

#include <random>

#include "engine/audio/Notation.h"
#include "engine/content/Read.h"

namespace engine {
namespace {

constexpr float LongestSeconds = 10;

enum class Wave { sine, triangle, square, saw, noise };

// Frequencies passed through at even times, gliding evenly in pitch.
struct Sweep {
    Sweep() = default;
    explicit Sweep(const Data& data) : points(data.Or(std::vector<float>())) {
        // At works with ratios and powers of the points, which need values above 0.
        if (std::ranges::any_of(points, [](float point) { return point <= 0; })) data.Fail("expected values above 0");
    }
    explicit operator bool() const { return !points.empty(); }

    float At(float progress) const {
        // Without points the sweep is 1, so a voice with `notes` but no `pitch` sounds at the
        // notes' own frequencies.
        if (points.size() < 2) return points.empty() ? 1 : points[0];
        const float place = progress * static_cast<float>(points.size() - 1);
        // At the very end `place` is the last point, which has no next one, so the last pair is
        // used in full. Points 400, 800, 200 give 566 at a quarter of the way and 400 at three
        // quarters.
        const size_t index = std::min(static_cast<size_t>(place), points.size() - 2);
        return points[index] * std::pow(points[index + 1] / points[index], place - static_cast<float>(index));
    }

    std::vector<float> points;
};

// A state-variable filter, which stays stable however fast it is swept.
struct Filter {
    struct Outputs {
        float low, band, high;
    };

    Outputs Pass(float input, float cutoff, float resonance) {
        // The tangent shoots up towards half the sample rate, so the cutoff is held at 0.45 of it,
        // or 19845 Hz.
        const float g = std::tan(Pi * std::min(cutoff / SampleRate, 0.45f));
        const float damping = 1 / resonance;
        // Solves for the high output first, from the input and the two memories; band and low
        // follow from it. The memories may change only after both are worked out.
        const float high = (input - (damping + g) * first - second) / (1 + g * (damping + g));
        const float band = g * high + first;
        const float low = g * band + second;
        first = g * high + band;
        second = g * band + low;
        return {low, band, high};
    }

    // The filter's memory from sample to sample, so each signal needs a Filter of its own.
    float first = 0;
    float second = 0;
};

// Rounds off a waveform's jump, which would otherwise whistle at high pitches.
float Rounding(float phase, float step) {
    // `step` is the share of a cycle that one sample covers, and only the samples next to the jump
    // are touched. With a step of 0.01, Saw gives 0.74 instead of 0.99 at phase 0.995, and -0.74
    // instead of -0.99 at 0.005.
    if (phase < step) return -std::pow(1 - phase / step, 2.0f);
    return phase > 1 - step ? std::pow(1 + (phase - 1) / step, 2.0f) : 0;
}

float Saw(float phase, float step) {
    phase = glm::fract(phase);
    return 2 * phase - 1 - Rounding(phase, step);
}

class Voice {
public:
    explicit Voice(const Data& data)
        : wave(data.Need("wave").As<Wave>()),
          length(data.Need("length").As<float>()),
          attack(std::max(data["attack"].Or(0.002f), 0.0005f)),
          hold(data["hold"].Or(0.0f)),
          fade(data["fade"].Or(2.5f)),
          gain(data["gain"].Or(1.0f)),
          drive(data["drive"].Or(0.0f)),
          resonance(std::max(data["resonance"].Or(0.8f), 0.1f)),
          pitch(data["pitch"]),
          lowpass(data["lowpass"]),
          bandpass(data["bandpass"]),
          highpass(data["highpass"]),
          vibrato(data["vibrato"].Or(Vec2(0))),
          tremolo(data["tremolo"].Or(Vec2(0))),
          fm(data["fm"].Or(Vec2(0))) {
        if (hold < 0) data["hold"].Fail("expected a value of 0 or more");
        // Keeps the divisor in Envelope above 0. Written with a negation, so that a length that is
        // not a number fails too.
        if (!(length > attack + hold)) data["length"].Fail("the length must be more than the attack and the hold");
    }

    // `tuning` multiplies the pitch.
    void Sound(float start, float tuning, Samples& mix) {
        const size_t first = FramesIn(start);
        const size_t frames = FramesIn(length);
        mix.resize(std::max(mix.size(), first + frames));
        // New for each sounding, so no ringing carries over from the last one.
        Filter low, band, high;
        double phase = 0;
        for (size_t i = 0; i < frames; ++i) {
            const float time = static_cast<float>(i) / SampleRate;
            const float progress = time / length;
            const float envelope = Envelope(time);
            // `vibrato` holds the swings per second and their depth in semitones.
            const float step = tuning * pitch.At(progress) *
                               std::exp2(vibrato.y / 12 * std::sin(2 * Pi * vibrato.x * time)) / SampleRate;
            // Adding up steps keeps the wave unbroken while the pitch moves; phase worked out from
            // the time alone would jump.
            phase += step;
            // `fm` holds the modulator's frequency as a multiple of the pitch, and its depth in
            // radians. The depth follows the envelope, so the tone grows plainer as it fades.
            const double shift = fm.y == 0 ? 0 : fm.y * envelope * std::sin(2 * Pi * phase * fm.x) / (2 * Pi);
            float sample = Oscillate(static_cast<float>(glm::fract(phase + shift)), step);
            if (lowpass) sample = low.Pass(sample, lowpass.At(progress), resonance).low;
            if (bandpass) sample = band.Pass(sample, bandpass.At(progress), resonance).band;
            if (highpass) sample = high.Pass(sample, highpass.At(progress), resonance).high;
            // Comes before the envelope, so the distortion does not thin out as the sound fades.
            if (drive > 0) sample = std::tanh(sample * drive);
            // The tremolo moves the loudness between 1 and 1 - tremolo.y, starting from 1.
            mix[first + i] +=
                sample * gain * envelope * (1 - tremolo.y * (1 - std::cos(2 * Pi * tremolo.x * time)) / 2);
        }
    }

    // From -1 to 1, and the same on every run.
    float Chance() { return static_cast<float>(random()) / (std::minstd_rand::max() / 2.0f) - 1; }

    float Length() const { return length; }

private:
    float Envelope(float time) const {
        if (time < attack) return time / attack;
        // During the hold the quotient is above 1 and clamped. With a length of 1, an attack of
        // 0.1 and a hold of 0.4, it is 1 until 0.5 and 0.5 at 0.75, which the default fade of 2.5
        // turns into 0.18.
        return std::pow(Clamp01((length - time) / (length - attack - hold)), fade);
    }

    float Oscillate(float phase, float step) {
        switch (wave) {
            case Wave::sine: return std::sin(2 * Pi * phase);
            // The shift makes it start at 0 and rise, like the sine.
            case Wave::triangle: return 4 * std::abs(glm::fract(phase + 0.75f) - 0.5f) - 1;
            // Two saws half a cycle apart cancel to a flat -1 or 1, and bring their rounded jumps
            // along.
            case Wave::square: return 0.6f * (Saw(phase, step) - Saw(phase + 0.5f, step));
            case Wave::saw: return 0.8f * Saw(phase, step);
            case Wave::noise:
                // With a pitch it changes only once a cycle, and crunches.
                if (!pitch || phase < step) noise = Chance();
                return noise;
        }
        return 0;
    }

    Wave wave;
    float length, attack, hold, fade, gain, drive, resonance;
    Sweep pitch, lowpass, bandpass, highpass;
    Vec2 vibrato, tremolo, fm;
    std::minstd_rand random;
    float noise = 0;
};

}  // namespace

void AddVoice(const Data& data, Samples& mix) {
    data.Allow({"wave",    "pitch",   "notes", "at",      "length",   "attack",   "hold",
                "fade",    "gain",    "drive", "lowpass", "bandpass", "highpass", "resonance",
                "vibrato", "tremolo", "fm",    "repeat",  "every",    "rise",     "scatter"});
    Voice voice(data);
    const std::vector<std::string> notes = Split(data["notes"].Or(std::string()), " ");
    // `repeat` may exceed the number of notes, which then start over: 3 notes repeated 5 times
    // play 1, 2, 3, 1, 2.
    const int count = data["repeat"].Or(std::max(1, static_cast<int>(notes.size())));
    const float scatter = data["scatter"].Or(0.0f);
    const float every = data["every"].Or(0.0f);
    for (int i = 0; i < count; ++i) {
        const float index = static_cast<float>(i);
        // The first sounding keeps its time. The others stray by at most 0.4 of `every`, so two
        // neighbours cannot change places.
        const float start = data["at"].Or(0.0f) + every * (index + (scatter > 0 && i > 0 ? 0.4f * voice.Chance() : 0));
        // Sound turns the start into an index, so it must not be negative.
        if (start < 0 || start + voice.Length() > LongestSeconds)
            data.Fail("an effect lies within its first 10 seconds");
        // Without notes the factor is 1 and `pitch` is in Hz; with both, `pitch` multiplies the
        // note's frequency.
        const float note =
            notes.empty() ? 1 : FrequencyOfKey(static_cast<float>(KeyOfNote(notes[i % notes.size()], data)));
        // `rise` and `scatter` count in semitones: a rise of 2 puts the third sounding 4 semitones
        // up, a factor of 1.26.
        voice.Sound(start, note * std::exp2((index * data["rise"].Or(0.0f) + scatter * voice.Chance()) / 12), mix);
    }
}

}  // namespace engine
