// The sandbox's HUD animator: it plays nothing, and goes straight to an empty field at the start and after every fight.
#include "game/battle/hud/UIAnimationBase.h"

namespace game {

class SandBoxUiAnimation : public UIAnimationBase {
public:
    void ShowRoundResultPopup(bool /*win*/) override { EndWave(); }

private:
    void OnFirstFrame() override { EndWave(); }
};

REGISTER_COMPONENT(SandBoxUiAnimation);

}  // namespace game
