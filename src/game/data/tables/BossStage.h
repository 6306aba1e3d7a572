// One enemy's place in one round of a boss stage. Each round picks one head of a group for all of that group's rows.
#pragma once

#include <vector>

#include "game/Prelude.h"

namespace game {

struct BossStage {
    // The last is the boss's own.
    static constexpr int Rounds = 8;

    // The rows of one file of tables/boss-stages, which draws each round's board as a grid of groups.
    static std::vector<BossStage> ReadRows(const Data& file);

    int StageIndex = 0;
    int RoundCount = 0;
    Int2 Pos{0};
    // A key of LocalDataBase::HeadGroupList; 0 for no unit.
    int GroupIndex = 0;
    int ClassLv = 1;
    int PowerLv = 1;
    int MergeLv = 1;
    float KingHeadBuff = 1;
};

}  // namespace game
