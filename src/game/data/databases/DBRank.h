// The database of the league ranking.
#pragma once

#include "game/data/databases/DBInstance.h"
#include "game/data/record/NetworkDataDictionary.h"
#include "game/data/shared/RankData.h"

namespace game {

class DBRank : public Singleton<DBRank, DBInstance> {
public:
    void InitDB(const std::string& suffix) override;

    // Writes the player's own entry.
    void UploadRankData();
    // Reads the whole ranking, which our server allows only its operators.
    Task DownloadRankData2() { return RankData.DownloadData(); }

    // By account id.
    NetworkDataDictionary<game::RankData> RankData;
};

}  // namespace game
