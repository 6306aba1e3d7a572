// The time that a frame may give to making what is shown for the first time: bitmaps, portraits and meshes. What does
// not fit waits for a later frame, so that a new screen fills in over a few frames and none of them stalls.
#pragma once

#include <chrono>

namespace engine {

class FrameBudget {
public:
    // Pictures leave part of the budget to the lettering and the plates, without which a screen looks broken.
    enum class Need { Picture, Lettering };

    // An unlimited frame is complete, however long it takes.
    explicit FrameBudget(bool unlimited = true) : unlimited(unlimited) {}

    bool IsUnlimited() const { return unlimited; }

    // Does the work, unless the time is used up.
    template <class Work>
    bool Try(Need need, Work&& work) {
        if (!unlimited && spent >= (need == Need::Picture ? ForPictures : ForAll)) return false;
        const Clock::time_point start = Clock::now();
        work();
        spent += Clock::now() - start;
        return true;
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds ForPictures{8};
    static constexpr std::chrono::milliseconds ForAll{18};

    bool unlimited;
    Clock::duration spent{};
};

}  // namespace engine
