/*
 * Fills one row of the calendar: DoSetReward sets the day's label, rewards, striping and ticks,
 * and SetTodayReward then lays today's highlight over that.
 */
#include "game/lobby/rewards/attendance/UIPopupDailyRewardContent.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/network/DailyRewardData.h"
#include "game/app/text/LocalizationManager.h"

namespace game {

REGISTER_COMPONENT(UIPopupDailyRewardContent);

void UIPopupDailyRewardContent::Bind(Binder& bind) {
    bind.Field("Text_Day", Text_Day);
    bind.Field("rewards", rewards);
    bind.Field("Obj_Check_1", Obj_Check_1);
    bind.Field("Obj_Check_2", Obj_Check_2);
    bind.Field("Img_Back", Img_Back);
    bind.Field("Img_Front", Img_Front);
    bind.Required("Color_Today", Color_Today);
    bind.Required("Color_Orgin", Color_Orgin);
}

void UIPopupDailyRewardContent::DoSetReward(const DailyRewardData& data, int day) {
    Text_Day->text = Localize("SCENE_DAILYREWARD_Day", day);
    rewards->Show(data);
    // Even days have a background and odd ones do not, which stripes the list.
    Img_Back->enabled = day % 2 == 0;
    DoSetChecks(data.Datas[0]->Recieved, data.Datas[1]->Recieved);
}

void UIPopupDailyRewardContent::SetTodayReward(bool today) {
    Img_Back->color = today ? Color_Today : Color_Orgin;
    if (!today) return;
    // Today shows its colour even on an odd day: day 3 has its background switched off by
    // DoSetReward and on again here.
    Img_Back->enabled = true;
    rewards->DoScaleEffect();
}

void UIPopupDailyRewardContent::DoSetChecks(bool first, bool second) {
    Obj_Check_1->SetActive(first);
    // At most one tick shows; if both rewards are marked, the first wins.
    Obj_Check_2->SetActive(!first && second);
    Img_Front->SetActive(first || second);
}

}  // namespace game
