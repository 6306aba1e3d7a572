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
        return ButtonNoticeManager::instance->object->Find(button)->FindChild("new")->IsActive();
    }
};

TEST_F(BadgeTest, FollowWhatWaitsButNotDuringTheFirstTutorials) {
    Player().QuestList[0]->QuestStatus = QuestStatus::Done;
    Player().TutorialData.Tutorial2_1 = TutorialStatus::Progress;
    EXPECT_FALSE(IsLit("buttonQuest"));
    Player().TutorialData.CompleteAll();
    EXPECT_TRUE(IsLit("buttonQuest"));
    Player().QuestList[0]->QuestStatus = QuestStatus::RewardReceived;
    EXPECT_FALSE(IsLit("buttonQuest"));

    EXPECT_TRUE(IsLit("buttonRankReward"));
    DBUniqueStatic::instance->RewardDataList[0]->IsRewardBoxOpened = true;
    EXPECT_FALSE(IsLit("buttonRankReward"));
    Player().Vip = true;
    EXPECT_TRUE(IsLit("buttonRankReward"));
}

TEST_F(BadgeTest, ANewHeadLightsTheDeckUntilItIsPressed) {
    Do(R"(patch {"ReceivedDailyReward": true})");
    IAPManager::instance->GetCardReward(201, 1, 0);
    Do("collect");
    Do("restart");
    Do("until scene Main");
    EXPECT_TRUE(IsLit("buttonDeck"));
    Do("click buttonDeck");
    EXPECT_FALSE(IsLit("buttonDeck"));
}

}  // namespace
