// The arena's HUD animator.
#pragma once

#include "game/battle/hud/modes/LadderUiAnimation.h"

namespace game {

class ArenaUiAnimation : public LadderUiAnimation {
public:
    void PlayStartUIAnimation() override { PlayIntro("IntroArena"); }
    void ShowRoundResultPopup(bool win) override;
};

}  // namespace game
