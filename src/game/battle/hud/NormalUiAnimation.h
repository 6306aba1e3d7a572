// The league's HUD animator.
#pragma once

#include "game/battle/hud/UIAnimationBase.h"

namespace game {

// None of these methods overrides one of the base, so callers need this type, not
// `UIAnimationBase::instance`.
class NormalUiAnimation : public UIAnimationBase {
public:
    void EnableButtonBuffModeExplain();
    void EnableButtonTweenModeExplain();
    void PlayBuffModeHighlight();
    void PlayTweenModeHighlight();
    void ClickButtonGameModeExplain();
};

}  // namespace game
