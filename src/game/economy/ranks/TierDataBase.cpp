/*
 * Expands the tier table into a flat list with one entry per rank, once at creation, so that
 * finding a rank's division is a plain index.
 */
#include "game/economy/ranks/TierDataBase.h"

#include "engine/content/Content.h"

namespace game {

REGISTER_COMPONENT(TierDataBase);

void TierData::Bind(Binder& bind) {
    bind.Required("Tier", Tier);
    bind.Field("TierDivision", TierDivision);
    bind.Field("TierRange", TierRange);
    bind.Required("TierColor", TierColor);
}

void TierDataBase::OnCreated() {
    Read(Content::Load("tables/tiers"), Datas);
    SetDatas();
}

void TierDataBase::SetDatas() {
    int tierLevel = 0;
    for (const TierData& tier : Datas) {
        // Gold with 3 divisions and a range of 2 gives Gold3, Gold3, Gold2, Gold2, Gold1, Gold1.
        // The level rises with each division and runs on into the next tier.
        for (int division = tier.TierDivision; division > 0; --division, ++tierLevel) {
            std::string name(EnumName(tier.Tier));
            if (tier.TierDivision > 1) name += std::to_string(division);
            TierDatas.insert(TierDatas.end(), std::max(tier.TierRange, 0), {tierLevel, name, tier.TierColor});
        }
    }
}

const TierDataInfo& TierDataBase::GetTierType(int level) const {
    // A level below 0 gives the first entry and one past the end gives the last. An empty list
    // makes at() throw.
    return TierDatas.at(std::max(0, std::min(level, static_cast<int>(TierDatas.size()) - 1)));
}

}  // namespace game
