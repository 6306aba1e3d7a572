/*
 * Opens the audio device and fills the mixer behind it. SDL calls Fill for each block of sound,
 * while a loader thread makes the bands and effects and hands them to the same mixer. Effects can
 * thus arrive while the device is already running. If no device opens, `open` stays null and the
 * loader never starts.
 */
#include "engine/audio/Speaker.h"

#include <SDL.h>

#include "engine/audio/Mixer.h"
#include "engine/audio/Recipe.h"
#include "engine/content/Content.h"

namespace engine {
namespace {

// The log belongs to the main thread, and a missing sound is no reason to stop the game.
void Attempt(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        fmt::print(stderr, "sound: {}\n", error.what());
    }
}

void MakeSounds(std::stop_token stop, Mixer* mixer, const std::vector<std::string>& effects) {
    // Kept apart from the bands given to the mixer, as this thread plays it while rendering. If
    // making it fails it stays null, and the effects are made without their jingles.
    std::unique_ptr<Band> jingleBand;
    Attempt([&] {
        for (int source = 0; source < Audio::MusicSourceCount; ++source)
            mixer->AddBand(source, std::make_unique<Band>());
        jingleBand = std::make_unique<Band>();
    });
    for (const std::string& path : effects) {
        // Asked between effects, so closing waits for the one in hand.
        if (stop.stop_requested()) return;
        const std::string name = path.substr(path.rfind('/') + 1);
        Attempt([&] { mixer->AddEffect(name, RenderEffect(name, jingleBand.get())); });
    }
}

void Ignore(const char*, int, const char*, int, const char*, ...) {}

// On a machine without a sound card, ALSA would fill the terminal with its search for one.
void HushAlsa() {
    // Looked up at run time, so a machine without ALSA simply skips this. The library is never
    // unloaded.
    static void* const library = SDL_LoadObject("libasound.so.2");
    if (void* setHandler = library ? SDL_LoadFunction(library, "snd_lib_error_set_handler") : nullptr)
        reinterpret_cast<int (*)(decltype(&Ignore))>(setHandler)(Ignore);
}

void Fill(void* mixer, Uint8* stream, int bytes) {
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

}  // namespace

Speaker::Speaker() : mixer(std::make_unique<Mixer>()) {
    const SDL_AudioSpec wanted{.freq = SampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = 1024,
                               .callback = Fill,
                               .userdata = mixer.get()};
    // Must come before SDL starts its search for a device.
    HushAlsa();
    // The last 0 lets SDL change nothing about the format, so Fill can count on stereo floats. The
    // device starts out paused.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) return;
    open = mixer.get();
    loader = std::jthread(MakeSounds, open, Content::List("audio/effects"));
    SDL_PauseAudioDevice(device, 0);
}

Speaker::~Speaker() {
    // First no new sounds, then no more calls to Fill. After this body the members go in reverse
    // order: `loader` is stopped and joined while the mixer it fills still exists.
    open = nullptr;
    if (device != 0) SDL_CloseAudioDevice(device);
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
