// The named tiers and divisions into which the ranks fall, from content/tables/tiers.yaml.
#pragma once

#include "game/Prelude.h"

namespace game {

enum class TierType { UnRank, Bronze, Silver, Gold, Platinum, Dia, Challeger, Master, GrandMaster };

struct TierData {
    void Bind(Binder& bind);

    TierType Tier = TierType::UnRank;
    int TierDivision = 1;
    // Ranks in each division.
    int TierRange = 1;
    Color TierColor;
};

// The division that one rank is in.
struct TierDataInfo {
    // Counts the divisions of all tiers, from 0.
    int TierLevel = 0;
    // "Gold3", or "Master" for a tier that is not divided. Divisions count down.
    std::string Tier;
    Color ColorTier;
};

class TierDataBase : public Singleton<TierDataBase> {
public:
    // For rank `level` + 1, or the nearest that there is.
    const TierDataInfo& GetTierType(int level) const;

    std::vector<TierData> Datas;
    std::vector<TierDataInfo> TierDatas;

private:
    void OnCreated() override;
    void SetDatas();
};

}  // namespace game
