// A handful of icons, its children, that scatter from the middle of the screen and then fly into a counter.
#pragma once

#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "game/Prelude.h"

namespace game {

class IconBurst : public Component {
public:
    // How a counter answers a gain: once the icons arrive, `pulsed` swells while `show` counts from one value to the
    // other.
    static Tween CountUp(Ref<Object> pulsed, int startValue, int endValue, std::function<void(int)> show);

    void Bind(Binder& bind) override;

    // With at most that many icons.
    void Play(int count = std::numeric_limits<int>::max());

private:
    void Launch(Ref<Object> icon, float delay);

    Ref<Object> transformEndPos;
    SoundName appearSound;
    SoundName arriveSound;
};

}  // namespace game
