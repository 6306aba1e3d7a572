// One enemy's place in one round of a boss stage. Each round picks one head of a group for all of that group's rows.
#pragma once

#include "game/Prelude.h"

namespace game {

struct BossStage {
    void Bind(Binder& bind) {
        bind.Required("StageIndex", StageIndex);
        bind.Required("RoundCount", RoundCount);
        bind.Required("Pos", Pos);
        bind.Required("GroupIndex", GroupIndex);
        bind.Field("ClassLv", ClassLv);
        bind.Field("PowerLv", PowerLv);
        bind.Field("MergeLv", MergeLv);
        bind.Field("KingHeadBuff", KingHeadBuff);
    }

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
