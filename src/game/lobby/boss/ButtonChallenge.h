// Spends the boss ticket and starts the run against one boss.
#pragma once

#include "game/app/ui/UIButton.h"

namespace game {

struct SOBossStage;

class ButtonChallenge : public UIButton {
public:
    static void Challenge(const SOBossStage& boss);

    void Bind(Binder& bind) override;
    void Init(const SOBossStage& boss) { injectedBossData = &boss; }

private:
    const SOBossStage* injectedBossData = nullptr;
};

}  // namespace game
