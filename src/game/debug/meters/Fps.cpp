// A calm readout of the frame rate, in the text on its own node. It reads "Pause" at any speed but the usual one.
#include <cmath>

#include "engine/device/FrameClock.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

class Fps : public Component {
    void OnFirstFrame() override { StartRoutine(Measure(object->Get<Text>())); }

    Routine Measure(Ref<Text> label) {
        while (true) {
            if (Time::Scale() == 1) {
                co_await Wait(0.1f);
                label->text = fmt::format("FPS :{}", std::lrint(1 / FrameClock::frameTime));
            } else {
                label->text = "Pause";
            }
            co_await Wait(0.5f);
        }
    }
};

REGISTER_COMPONENT(Fps);

}  // namespace game
