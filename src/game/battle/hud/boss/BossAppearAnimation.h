// The boss's entrance, before the last fight of its run.
#pragma once

#include "game/battle/hud/UIAnimationBase.h"

namespace game {

class BossAppearAnimation : public UIAnimationBase {
public:
    void Bind(Binder& bind) override;
    void PlayBossAppearAnimation();

private:
    Ref<Image> imageBossHead;
    Ref<Text> textPBossName;
};

}  // namespace game
