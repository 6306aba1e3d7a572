/*
 * Checks when the lobby's quest, rank reward and deck buttons carry a lit badge. The first test
 * changes the player's data directly and looks after each change, while the other two play through
 * the lobby by commands. IsLit has the badges worked out again before it looks, so it tests the
 * rule behind them; IsShownLit only looks, so it tests whether the lobby redrew them by itself.
 */
#include "game/GameTest.h"
#include "game/data/databases/DBUniqueStatic.h"
#include "game/economy/purchase/IAPManager.h"
#include "game/lobby/inbox/ButtonNoticeManager.h"

using namespace game;

namespace {

class BadgeTest : public SignedInTest {
protected:
    static bool IsLit(const char* button) {
        ButtonNoticeManager::RefreshButtonNotice();
        return IsShownLit(button);
    }
    // As the lobby last drew it.
    static bool IsShownLit(const char* button) {
        return ButtonNoticeManager::instance->object->Find(button)->FindChild("new")->IsActive();
    }
};

TEST_F(BadgeTest, FollowWhatWaitsButNotDuringTheFirstTutorials) {
    // The quest has a reward waiting from here on, so only the unfinished tutorial can keep the
    // badge dark in the first check.
    Player().QuestList[0]->QuestStatus = QuestStatus::Done;
    Player().TutorialData.Tutorial2_1 = TutorialStatus::Progress;
    EXPECT_FALSE(IsLit("buttonQuest"));
    Player().TutorialData.CompleteAll();
    EXPECT_TRUE(IsLit("buttonQuest"));
    Player().QuestList[0]->QuestStatus = QuestStatus::RewardReceived;
    EXPECT_FALSE(IsLit("buttonQuest"));

    EXPECT_TRUE(IsLit("buttonRankReward"));
    // Opened in the record, while the box list has not followed: its save comes after the record's.
    Player().OpenedRankBoxes = {DBUniqueStatic::instance->RewardDataList[0]->Index};
    EXPECT_FALSE(IsLit("buttonRankReward"));
    Player().OpenedRankBoxes.clear();
    DBUniqueStatic::instance->RewardDataList[0]->IsRewardBoxOpened = true;
    EXPECT_FALSE(IsLit("buttonRankReward"));
    // The first box is still marked as opened in the list, so what lights the badge now is what
    // VIP adds.
    Player().Vip = true;
    EXPECT_TRUE(IsLit("buttonRankReward"));
}

// Ends with IsShownLit on purpose: IsLit would refresh the badge itself and pass even if the grant
// had not led to a redraw.
TEST_F(BadgeTest, ARankBoxGrantedAfterItsLadderClosedPutsTheBadgeOut) {
    Do(R"(patch {"ReceivedDailyReward": true})");
    Do("click buttonRankReward");
    Do("wheel -10");
    Do("wait 1");
    Do("click TransformRewardBox/RewardBox");
    Do("key Escape");
    Do("until record /record/Coin 300");
    Do("collect any");
    // Only the box that needs VIP is left.
    EXPECT_FALSE(IsShownLit("buttonRankReward"));
}

TEST_F(BadgeTest, ANewHeadLightsTheDeckUntilItIsPressed) {
    Do(R"(patch {"ReceivedDailyReward": true})");
    IAPManager::instance->GetCardReward(201, 1, 0);
    Do("collect");
    Do("restart");
    Do("until scene Main");
    EXPECT_TRUE(IsLit("buttonDeck"));
    Do("click buttonDeck");
    // IsLit refreshes first, so the press must have changed what the badge is worked out from, not
    // merely hidden the mark.
    EXPECT_FALSE(IsLit("buttonDeck"));
}

}  // namespace
