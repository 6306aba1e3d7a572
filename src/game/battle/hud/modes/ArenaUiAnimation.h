// The arena's HUD animator.
#pragma once

#include "game/battle/hud/modes/LadderUiAnimation.h"

namespace game {

// Supplies the arena's states and defeat sound; the stars, the fanfares and the test for the final
// are inherited.
class ArenaUiAnimation : public LadderUiAnimation {
public:
    void Bind(Binder& bind) override;

    void PlayStartUIAnimation() override { PlayIntro("IntroArena"); }
    void ShowRoundResultPopup(bool win) override;
};

}  // namespace game
