/*
 * Loads the rank table and works out the player's progress from it, taking the player's level as
 * the rank and `MMR` as the experience.
 */
#include "game/economy/ranks/RankDataManager.h"

#include "engine/content/Content.h"
#include "game/data/Player.h"

namespace game {

REGISTER_COMPONENT(RankDataManager);

void SORankData::Bind(Binder& bind) {
    bind.Required("Rank", Rank);
    bind.Required("RankExp", RankExp);
    bind.Required("normal", normalItemItem);
    bind.Required("premium", premiumItemItem);
}

void RankDataManager::OnCreated() {
    Read(Content::Load("tables/ranks"), RankDataList);
}

const SORankData* RankDataManager::GetRankData(int rank) const {
    const auto found = std::ranges::find(RankDataList, rank, &SORankData::Rank);
    return found == RankDataList.end() ? nullptr : &*found;
}

const SORankData* RankDataManager::GetCurrentRankData() const {
    return GetRankData(Player().Level);
}

const SORankData* RankDataManager::GetNextRankData() const {
    return GetRankData(Player().Level + 1);
}

int RankDataManager::GetExpToRankUp() const {
    const SORankData* next = GetNextRankData();
    // At the top rank there is no next row, so the last one stands in; the table must not be
    // empty.
    return (next ? *next : RankDataList.back()).RankExp;
}

std::string RankDataManager::GetExpText() const {
    return Player().CheckMaxLevel() ? std::to_string(Player().MMR)
                                    : fmt::format("{}/{}", Player().MMR, GetExpToRankUp());
}

float RankDataManager::GetExpFillAmount() const {
    const SORankData* current = GetCurrentRankData();
    const SORankData* next = GetNextRankData();
    // A missing row at either end shows a full bar.
    if (!current || !next) return 1;
    // With rows at 100 and 200, an `MMR` of 150 gives 0.5. The casts keep the division from
    // dropping the fraction.
    return static_cast<float>(Player().MMR - current->RankExp) / static_cast<float>(next->RankExp - current->RankExp);
}

}  // namespace game
