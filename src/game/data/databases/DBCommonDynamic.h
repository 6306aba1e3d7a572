// The database that the players of one major version share: messages, the bosses' counters and who beat them.
#pragma once

#include "game/data/databases/DBInstance.h"
#include "game/data/messages/MessageData.h"
#include "game/data/record/NetworkDataDictionary.h"
#include "game/data/shared/BossData.h"
#include "game/data/shared/RankData.h"

namespace game {

class DBCommonDynamic : public Singleton<DBCommonDynamic, DBInstance> {
public:
    void InitDB(const std::string& suffix) override;

    // Changes a boss's shared counters in the background. A boss that has none is only logged.
    void UpdateBossData(int bossIndex, std::function<void(game::BossData&)> update);
    // Reads the ten newest clears of a boss into BossRankData, oldest first. `action` runs only if there are any.
    void DownloadBossRankData(int bossIndex, Callback action);
    // Adds the player to those who beat it.
    void UploadBossRankData(int bossIndex);
    // Adds the player to BossRankData, in memory only.
    void AddBossRankData();

    game::MessageData MessageData;
    NetworkDataList<game::BossData> BossData;
    // By the time of the clear.
    NetworkDataDictionary<game::BossRankData> BossRankData;
};

}  // namespace game
