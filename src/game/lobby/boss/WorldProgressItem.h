// One boss's row of the world's progress: how often all players have tried it, and beaten it.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

class BossData;
class ButtonBossRank;
struct SOBossStage;

class WorldProgressItem : public Component {
public:
    void Bind(Binder& bind) override;

    void UpdateLocalContent(const SOBossStage& localData);
    void UpdateNetworkContent(const BossData& networkData);

private:
    // Full once anybody has beaten the boss.
    Ref<Image> imageGauge;
    Ref<Image> imageBoss;
    Ref<Text> textPBossName;
    Ref<Text> textPTryCount;
    Ref<Text> textPKillCount;
    Ref<ButtonBossRank> btnBossRank;
};

}  // namespace game
