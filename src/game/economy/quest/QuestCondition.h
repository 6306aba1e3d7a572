// One test of the game's state, which decides whether a quest may be drawn or whether an event counts for it.
#pragma once

#include "game/Prelude.h"

namespace game {

enum class ComparisionType { Greater, Less, Equals, NotEquals, AlwaysTrue };

enum class QuestDataType {
    // Of a battle.
    RoundCount,
    GameHeadMaxPowerLevel,
    GameSuperHeadMaxPowerLevel,
    GameHeadMaxMergeLevel,
    RarityNormalCount,
    RarityEpicCount,
    RarityMagicCount,
    HasSameSuperHead,
    PlayerDeadHeadCount,
    GameMaxSameHeadCount,
    // Known everywhere.
    CurrentGameMode,
    UserLevel,
    CountOfOwnEpicHead,
    CountOfOwnMagicHead,
    CurrentRegion,
    CurrentCoin,
    CurrentRewardName,
    DailyShopFirstItemSoldOut,
};

struct QuestCondition {
    bool CalculateCondition() const;
    // A number, "True" or "False", or a name. A battle's value is empty outside one, and so neither greater nor less.
    std::string GetCurrentValue() const;

    game::QuestDataType QuestDataType{};
    game::ComparisionType ComparisionType = ComparisionType::AlwaysTrue;
    std::string targetValue;
};

// `[UserLevel, Greater, 4]`.
void Read(const Data& data, QuestCondition& condition);

}  // namespace game
