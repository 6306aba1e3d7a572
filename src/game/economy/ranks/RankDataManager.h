// The ladder of ranks, from content/tables/ranks.yaml. A player's level is their rank, and their MMR its experience.
#pragma once

#include "game/data/tables/SOItem.h"

namespace game {

struct SORankData {
    void Bind(Binder& bind);

    int Rank = 0;
    // The experience at which it is reached.
    int RankExp = 0;
    // What its two reward boxes hold.
    SOItem normalItemItem;
    SOItem premiumItemItem;
};

class RankDataManager : public Singleton<RankDataManager> {
public:
    // Null for a rank that there is not.
    const SORankData* GetRankData(int rank) const;
    const SORankData* GetCurrentRankData() const;
    const SORankData* GetNextRankData() const;

    // At the top rank these are that rank's own experience, and 1.
    int GetExpToRankUp() const;
    float GetExpFillAmount() const;
    // "18/30", or at the top rank the experience alone.
    std::string GetExpText() const;

    std::vector<SORankData> RankDataList;

private:
    void OnCreated() override;
};

}  // namespace game
