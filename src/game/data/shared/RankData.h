// A player's entry in the league ranking, and in the list of those who beat a boss.
#pragma once

#include "game/data/player/UserDataMin.h"

namespace game {

class RankData : public Record<RankData> {
public:
    void RefreshData(const UserData& player) { UserDataMin.RefreshData(player); }

    game::UserDataMin UserDataMin;

private:
    void List(Fields& field) override { field("UserDataMin", UserDataMin); }
};

using BossRankData = RankData;

}  // namespace game
