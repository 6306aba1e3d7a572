/*
 * Turns a score's strokes into interleaved stereo with FluidSynth. Start resets the synthesiser,
 * sets up a channel for each part and puts the clock at minus the delay; Render then alternates
 * between striking the notes that are due and writing one block of sound. Nothing here locks, so
 * calls on one band must not overlap.
 */
#include "engine/audio/Band.h"

#include <fluidsynth.h>

#include <filesystem>

namespace engine {
namespace {

constexpr const char* SoundFonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                                      "/usr/share/soundfonts/default.sf2"};
// The synthesiser's own grain: strokes cannot fall between its blocks.
constexpr size_t BlockFrames = 64;
// Record adds this much after the end, and Render goes on for twice as long before it gives plain
// silence.
constexpr double TailSeconds = 1.5;

enum Controller { Volume = 7, Pan = 10, Reverb = 91 };

int MidiValue(float fraction) {
    // The fraction is cut, not rounded, so 0.5 gives 63. Values outside 0 to 1 stop at the ends of
    // the MIDI range.
    return std::clamp(static_cast<int>(fraction * 127), 0, 127);
}

}  // namespace

struct Band::Synth {
    // Declared first so that it is destroyed last: the synthesiser uses its settings until it is
    // deleted.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> fluid{nullptr, delete_fluid_synth};
};

Band::Band() : synth(std::make_unique<Synth>()) {
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    synth->settings.reset(new_fluid_settings());
    fluid_settings_t* settings = synth->settings.get();
    fluid_settings_setnum(settings, "synth.sample-rate", SampleRate);
    fluid_settings_setnum(settings, "synth.gain", 0.5);
    fluid_settings_setint(settings, "synth.polyphony", 96);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setnum(settings, "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(settings, "synth.reverb.damp", 0.4);
    fluid_settings_setnum(settings, "synth.reverb.level", 0.6);
    synth->fluid.reset(new_fluid_synth(settings));

    // The first file that exists is taken; the later ones are not tried if it fails to load.
    const auto font = std::ranges::find_if(SoundFonts, [](const char* file) { return std::filesystem::exists(file); });
    if (font == std::end(SoundFonts) || fluid_synth_sfload(synth->fluid.get(), *font, 1) == FLUID_FAILED)
        throw std::runtime_error("there is no General MIDI sound font");
}

// Defined here because the header only declares Synth, and its deletion needs the whole type.
Band::~Band() = default;

void Band::Start(std::shared_ptr<const Score> piece, bool looping, double delay) {
    fluid_synth_t* fluid = synth->fluid.get();
    // This silences every note and clears the channels, so it has to come before the parts are set
    // up.
    fluid_synth_system_reset(fluid);
    score = std::move(piece);
    loop = looping;
    // A delay of 2 starts the clock at -2, so a stroke at 0 is due after two seconds.
    time = -delay;
    next = 0;
    if (!score) return;
    for (const Score::Part& part : score->parts) {
        fluid_synth_program_change(fluid, part.channel, part.program);
        fluid_synth_cc(fluid, part.channel, Volume, MidiValue(part.volume));
        // Pan goes from -1 to 1, which becomes 0 to 127 with the middle at 63.
        fluid_synth_cc(fluid, part.channel, Pan, MidiValue((part.pan + 1) / 2));
        fluid_synth_cc(fluid, part.channel, Reverb, 56);
    }
}

void Band::StrikeWhatIsDue() {
    // Stops at the first stroke that is not due, so the strokes must be in order of time.
    for (; next < score->strokes.size() && score->strokes[next].time <= time; ++next) {
        const Score::Stroke& stroke = score->strokes[next];
        fluid_synth_noteon(synth->fluid.get(), stroke.channel, stroke.key, stroke.velocity);
    }
    if (loop && time >= score->seconds) {
        // Taking off the length, not setting 0, keeps the part of a block that ran over, so the
        // loop does not drift. Notes still ringing carry on across the join.
        time -= score->seconds;
        next = 0;
    }
}

void Band::Render(std::span<float> stereo) {
    if (!score || time > score->seconds + 2 * TailSeconds) return std::fill(stereo.begin(), stereo.end(), 0.0f);
    // `done` counts floats, two to a frame, so a block of 64 frames moves it by 128. The last
    // block may be shorter.
    for (size_t done = 0; done < stereo.size(); done += 2 * BlockFrames) {
        const int frames = static_cast<int>(std::min(BlockFrames, (stereo.size() - done) / 2));
        StrikeWhatIsDue();
        // Left starts at 0 and right at 1, both in steps of 2, which interleaves them in one
        // buffer.
        fluid_synth_write_float(synth->fluid.get(), frames, &stereo[done], 0, 2, &stereo[done], 1, 2);
        time += static_cast<double>(frames) / SampleRate;
    }
    for (float& sample : stereo) sample *= score->gain;
}

Samples Band::Record(const Score& piece) {
    Samples stereo(2 * FramesIn(piece.seconds + TailSeconds));
    // Start shares ownership of its score, so it gets a copy. Whatever the band was playing is cut
    // off.
    Start(std::make_shared<Score>(piece), false);
    Render(stereo);
    return stereo;
}

}  // namespace engine
