// What a finished run has earned and the lobby has not paid yet. It is kept in the player's record from the run's last
// round on, so that neither a closed game nor a failed save loses it, and paying it takes it out in the same save.
#pragma once

#include "game/data/record/Fields.h"

namespace game {

class RunReward : public JsonForm {
public:
    bool IsEmpty() const {
        return LevelExp == 0 && Medal == 0 && CardReward == 0 && PremiumCardReward == 0 && Gold == 0;
    }
    RunReward& operator+=(const RunReward& more) {
        LevelExp += more.LevelExp;
        Medal += more.Medal;
        CardReward += more.CardReward;
        PremiumCardReward += more.PremiumCardReward;
        Gold += more.Gold;
        return *this;
    }

    int LevelExp = 0;
    int Medal = 0;
    int CardReward = 0;
    int PremiumCardReward = 0;
    int Gold = 0;

protected:
    void List(Fields& field) override {
        field("LevelExp", LevelExp);
        field("Medal", Medal);
        field("CardReward", CardReward);
        field("PremiumCardReward", PremiumCardReward);
        field("Gold", Gold);
    }
};

}  // namespace game
