// Sets the frame rate that the window aims for, from its scene on.
#include "engine/device/FrameClock.h"
#include "game/Prelude.h"

namespace game {

class FrameRate : public Component {
public:
    void Bind(Binder& bind) override { bind.Field("targetFrameRate", targetFrameRate); }

private:
    void OnFirstFrame() override { FrameClock::targetRate = targetFrameRate; }

    int targetFrameRate = 60;
};

REGISTER_COMPONENT(FrameRate);

}  // namespace game
