// Spends the boss ticket and starts the run against one boss.
#pragma once

#include "game/app/ui/UIButton.h"

namespace game {

struct SOBossStage;

class ButtonChallenge : public UIButton {
public:
    // Counts a try in the boss's shared record and saves the spent ticket.
    static void Challenge(const SOBossStage& boss);
    // Only spends the ticket in memory and starts the run; false while the lobby is already leaving.
    static bool Enter(const SOBossStage& boss);

    void Bind(Binder& bind) override;
    void Init(const SOBossStage& boss) { injectedBossData = &boss; }

private:
    const SOBossStage* injectedBossData = nullptr;
};

}  // namespace game
