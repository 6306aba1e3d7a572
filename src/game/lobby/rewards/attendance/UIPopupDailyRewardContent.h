// One day's row of the attendance calendar. A day that was claimed is covered, with a tick on the reward taken.
#pragma once

#include "engine/ui/controls/ListView.h"
#include "game/lobby/rewards/attendance/RewardPair.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class UIPopupDailyRewardContent : public CellView {
public:
    void Bind(Binder& bind) override;

    // Days count from 1.
    void DoSetReward(const DailyRewardData& data, int day);
    void SetTodayReward(bool today);

private:
    void DoSetChecks(bool first, bool second);

    Ref<Text> Text_Day;
    Ref<RewardPair> rewards;
    Ref<Object> Obj_Check_1;
    Ref<Object> Obj_Check_2;
    Ref<Image> Img_Back;
    Ref<Object> Img_Front;
    Color Color_Today;
    Color Color_Orgin;
};

}  // namespace game
