// Opens the list of those who last beat one boss.
#pragma once

#include "game/app/ui/UIButton.h"
#include "game/data/shared/BossData.h"

namespace game {

struct SOBossStage;

class ButtonBossRank : public UIButton {
public:
    void Bind(Binder& bind) override;
    // The boss, and its counters.
    void InitLocalContent(const SOBossStage& boss) { injectedBossRankData = &boss; }
    void InitNetworkContent(const BossData& counters) { injectedBossData = counters; }

private:
    const SOBossStage* injectedBossRankData = nullptr;
    BossData injectedBossData;
};

}  // namespace game
