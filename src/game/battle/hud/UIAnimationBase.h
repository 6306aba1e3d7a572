// The base of each mode's HUD animator.
#pragma once

#include "game/Prelude.h"

namespace game {

struct StageReward;

class UIAnimationBase : public Component {
public:
    static inline Ref<UIAnimationBase> instance;

    void SetRewardUI(const StageReward& reward);
};

}  // namespace game
