// The frame rate of every single frame, so that a stutter shows as a flicker.
#include "engine/device/FrameClock.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

class FrameCounter : public Component {
public:
    void Bind(Binder& bind) override { bind.Field("display_Text", display_Text); }

private:
    void Update() override { display_Text->text = fmt::format("{} FPS", static_cast<int>(1 / FrameClock::frameTime)); }

    Ref<Text> display_Text;
};

REGISTER_COMPONENT(FrameCounter);

}  // namespace game
