// The sandbox's HUD animator: it plays nothing, and goes straight back to placement after every fight.
#pragma once

#include "game/battle/hud/UIAnimationBase.h"

namespace game {

class SandBoxUiAnimation : public UIAnimationBase {
public:
    void ShowRoundResultPopup(bool /*win*/) override { EndWave(); }

protected:
    // Empties the field.
    void OnFirstFrame() override;
};

}  // namespace game
