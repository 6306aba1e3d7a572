// The audio device. While one is open, what Audio plays is heard; without one, nothing is even synthesised.
#pragma once

#include <memory>
#include <thread>

namespace engine {

class Mixer;

class Speaker {
public:
    // Stays silent when the machine has no audio device. The sounds are made on a thread, so that no frame waits.
    Speaker();
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    // Null when nothing can be heard.
    static Mixer* OpenMixer() { return open; }

private:
    static inline Mixer* open = nullptr;

    std::unique_ptr<Mixer> mixer;
    unsigned device = 0;
    std::jthread loader;
};

}  // namespace engine
