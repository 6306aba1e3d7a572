// Opens a boss run. Its clip places the player's leader and prepares the first fight.
#include "game/battle/hud/UIAnimationBase.h"

namespace game {

class BossIntroAnimatin : public UIAnimationBase {
public:
    void PlayStartUIAnimation() override { inheritAnimator->Play("IntroBoss"); }
};

REGISTER_COMPONENT(BossIntroAnimatin);

}  // namespace game
