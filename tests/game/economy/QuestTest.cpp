#include <set>

#include "engine/device/Settings.h"
#include "game/GameTest.h"
#include "game/OfflineTest.h"
#include "game/economy/quest/QuestManager.h"

using namespace game;

namespace {

QuestManager& Quests() {
    return *QuestManager::instance;
}

QuestDifficulty DifficultyOf(const Quest& quest) {
    return Quests().GetSOQuest(quest)->QuestDifficulty;
}

using QuestDrawTest = OfflineTest;

TEST_F(QuestDrawTest, ANewPlayerAlwaysGetsThreeDifferentQuestsAtTheSlotsOdds) {
    constexpr int days = 4000;
    const double expected[3][4] = {{0.75, 0.25, 0, 0}, {0.25, 0.35, 0.35, 0.05}, {0, 0.3, 0.5, 0.2}};
    double seen[3][4] = {};
    for (int day = 0; day < days; ++day) {
        Quests().ResetQuest();
        std::set<int> indexes;
        for (int slot = 0; const auto& quest : Player().QuestList) {
            indexes.insert(quest->QuestIndex);
            seen[slot++][static_cast<int>(DifficultyOf(*quest))] += 1.0 / days;
            ASSERT_TRUE(Quests().GetSOQuest(*quest)->CheckQuestCanAppear());
            ASSERT_EQ(Quests().GetQuestReward(*quest).PriceCrystal, 0);
        }
        ASSERT_EQ(indexes.size(), 3u);
    }
    for (int slot = 0; slot < 3; ++slot) {
        for (int difficulty = 0; difficulty < 4; ++difficulty)
            EXPECT_NEAR(seen[slot][difficulty], expected[slot][difficulty], 0.03) << slot << " " << difficulty;
    }
}

TEST_F(QuestDrawTest, ASwapGivesAnEasierQuestThatIsNotHeldAndOnlyOnce) {
    for (int day = 0; day < 300; ++day) {
        Quests().ResetQuest();
        Quest& quest = *Player().QuestList[day % 3];
        quest.SuccessCount = 1;
        Quests().UploadLocalData();
        const Quest before = quest;

        Quests().ChangeQuest(quest);
        ASSERT_NE(quest.QuestIndex, before.QuestIndex);
        ASSERT_EQ(Player().QuestList.Find(&Quest::QuestIndex, quest.QuestIndex).get(), &quest);
        ASSERT_TRUE(DifficultyOf(quest) < DifficultyOf(before) || DifficultyOf(quest) == QuestDifficulty::Easy);
        ASSERT_EQ(quest.DataURL, before.DataURL);
        ASSERT_EQ(Settings::GetInt(fmt::format("Quest/{}/SuccessCount", day % 3)), 0);
        ASSERT_FALSE(Quests().CanChangeQuest(quest));
    }
}

TEST_F(QuestDrawTest, EveryQuestHasItsTexts) {
    for (const SOQuest& quest : Quests().ListSOQuest) {
        EXPECT_EQ((quest.Name() + quest.Description()).find('{'), std::string::npos) << quest.QuestIndex;
    }
    EXPECT_EQ(Log::Faults(), std::vector<std::string>());
}

using QuestPlayTest = SignedInTest;

// The player holds every quest at once, and plays a champion's run with a Rare and an Epic head in the deck.
TEST_F(QuestPlayTest, EveryBattleQuestAdvancesInARealRun) {
    Player().GetCurrentDeckData().SetCard(3, 201);
    Player().GetCurrentDeckData().SetCard(4, 302);
    Player().QuestList.clear();
    for (const SOQuest& quest : Quests().ListSOQuest) Player().QuestList.AddItem({quest.QuestIndex, {}});

    Do("league");
    for (int round = 0; round < 11; ++round) {
        Do("until phase placement");
        Do("gold 8000");
        Do("play placement");
        Do("clear enemy");
        Do("spawn enemy 100 4 2 1 1 1");
        if (round == 10) {
            // Alone, the super head is sure of the kill.
            Do("clear player");
            Do("spawn player 500 4 2 1 5 15");
        }
        ASSERT_EQ(Do("play fight")["won"], true);
    }

    using enum QuestEventPoint;
    for (const auto& quest : Player().QuestList) {
        const QuestEventPoint point = Quests().GetSOQuest(*quest)->QuestEventPoint;
        const bool ofLobby = point == GameStart || point == FreeItemOpen || point == ItemOpen;
        EXPECT_EQ(quest->SuccessCount > 0, !ofLobby) << "quest " << quest->QuestIndex;
    }
}

}  // namespace

// The device keeps the counts, which a full device cannot rewrite when the quests are drawn again: the new quests must
// not take up the counts of the ones they replace, whether a new day or a swap drew them.
TEST_F(QuestPlayTest, NewQuestsDoNotTakeUpTheCountsThatAFullDeviceKeptForTheOldOnes) {
    Do(R"(patch {"ReceivedDailyReward": true})");
    const auto counts = [] {
        std::vector<int> held;
        for (const auto& quest : Player().QuestList) held.push_back(quest->SuccessCount);
        return held;
    };
    const auto keep = [this](int count) {
        for (const auto& quest : Player().QuestList) quest->SuccessCount = count;
        Quests().UploadLocalData();
        Do("wait 0.1");
    };
    keep(1);
    Do("disk full");
    Do("restart 86400");
    Do("until scene Main");
    ASSERT_EQ(counts(), std::vector<int>({0, 0, 0}));
    Settle();
    Do("restart");
    Do("until scene Main");
    EXPECT_EQ(counts(), std::vector<int>({0, 0, 0}));

    Do("disk free");
    keep(1);
    Do("disk full");
    Quests().ChangeQuest(*Player().QuestList.at(0));
    Settle();
    Do("restart");
    Do("until scene Main");
    Do("disk free");
    EXPECT_EQ(counts().at(0), 0);
}

namespace {

class KeptQuestCountTest : public SignedInTest {
protected:
    void SetUp() override {
        SignedInTest::SetUp();
        Do(R"(patch {"ReceivedDailyReward": true})");
    }

    void SwapOnAFullDeviceAndRestart(size_t slot) {
        Do("disk full");
        Quests().ChangeQuest(*Player().QuestList.at(slot));
        Settle();
        Do("restart");
        Do("until scene Main");
        Do("disk free");
    }

    static std::vector<int> Counts() {
        std::vector<int> counts;
        for (const auto& quest : Player().QuestList) counts.push_back(quest->SuccessCount);
        return counts;
    }
};

// A swap on a full device changes one quest: the device's counts for the other two still hold after a restart.
TEST_F(KeptQuestCountTest, ASwapThatAFullDeviceCannotNoteKeepsTheOtherQuestsCounts) {
    for (const auto& quest : Player().QuestList) quest->SuccessCount = 2;
    Quests().UploadLocalData();
    ASSERT_TRUE(Settings::Save());
    SwapOnAFullDeviceAndRestart(1);
    EXPECT_EQ(Counts(), std::vector<int>({2, 0, 2}));
}

// An older game drew the quests without a mark of each and kept one mark of the draw beside the counts: those counts
// hold at the update, and through a swap that the full device cannot note.
TEST_F(KeptQuestCountTest, CountsThatAnOlderGameKeptHoldAfterTheUpdateAndASwap) {
    for (const auto& quest : Player().QuestList) quest->Drawn.clear();
    Player().UploadData();
    Settle();
    for (size_t slot = 0; slot < Player().QuestList.size(); ++slot) {
        Settings::Delete(fmt::format("Quest/{}/CountedFor", slot));
        Settings::SetInt(fmt::format("Quest/{}/SuccessCount", slot), 3);
    }
    Settings::SetString("Quest/Drawn", Player().QuestsDrawn);
    ASSERT_TRUE(Settings::Save());
    Do("restart");
    Do("until scene Main");
    ASSERT_EQ(Counts(), std::vector<int>({3, 3, 3}));

    SwapOnAFullDeviceAndRestart(2);
    EXPECT_EQ(Counts(), std::vector<int>({3, 3, 0}));
}

}  // namespace
