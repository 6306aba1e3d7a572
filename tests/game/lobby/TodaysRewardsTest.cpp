// Today's page of the attendance calendar: how its two rewards beckon.
#include "engine/core/Object.h"
#include "game/GameTest.h"
#include "game/app/ui/UIPopup.h"
#include "game/app/ui/UIPopupNavigation.h"

namespace game {
namespace {

class TodaysRewards : public SignedInTest {};

// The first swells to 1.05 and back at once; the second shrinks from 1.05, and a second later takes up a larger pulse
// of its own.
TEST_F(TodaysRewards, TheSecondRewardTakesUpItsOwnPulseAfterASecond) {
    Do("click buttonQuest");
    Do("click OpenCalendar");
    Do("click ShowRewardTodayPanel 2");
    const Ref<Object> popup = UIPopupNavigation::UIPopupList().back()->object;
    const Ref<Object> first = popup->Find("todayRewards/Transform_Item1");
    const Ref<Object> second = popup->Find("todayRewards/Transform_Item2");
    ASSERT_TRUE(first && second);
    float firstMost = 0, secondMost = 0, secondBefore = 0;
    for (int step = 1; step <= 180; ++step) {
        driver.Step();
        firstMost = std::max(firstMost, first->LocalScale().x);
        secondMost = std::max(secondMost, second->LocalScale().x);
        if (step == 60) secondBefore = secondMost;
    }
    EXPECT_NEAR(firstMost, 1.05f, 0.005f);
    EXPECT_NEAR(secondBefore, 1.05f, 0.005f);
    EXPECT_NEAR(secondMost, 1.1f, 0.005f);
}

}  // namespace
}  // namespace game
