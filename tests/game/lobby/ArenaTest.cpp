/*
 * Checks the arena from two sides. Thousands of offers are rolled offline to measure how often
 * each rarity comes up as the deck fills. Then signed-in games click through the draft and a run,
 * and their effects are compared with the player's stored record, the models on the pedestals and
 * the units in battle. The helpers settle the game after each change, because a stored record read
 * earlier could lack the latest save.
 */
#include <set>

#include "game/GameTest.h"
#include "game/OfflineTest.h"
#include "game/lobby/arena/ArenaDraft.h"
#include "game/lobby/arena/UiViewArena.h"

using namespace game;

namespace {

using ArenaDraftTest = OfflineTest;

TEST_F(ArenaDraftTest, OffersAreFreshAndGrowRarer) {
    constexpr int Rolls = 2000;
    // Both tables are indexed by deck position. Entry 0 is a filler that is not read, since the
    // first position offers super heads and its rarities are not measured.
    constexpr double epicShare[] = {0, 0.10, 0.15, 0.25, 0.35};
    constexpr double normalShare[] = {0, 0.75, 0.55, 0.30, 0.05};
    Deck picks;
    for (int position = 0; position < Deck::Slots; ++position) {
        std::map<Rarity, double> share;
        for (int roll = 0; roll < Rolls; ++roll) {
            const std::vector<const Head*> offers = ArenaDraft::RollOffers(picks);
            // The set holds pointers, so three distinct entries mean that no head is offered twice
            // in one roll.
            ASSERT_EQ(std::set(offers.begin(), offers.end()).size(), 3u);
            for (const Head* head : offers) {
                ASSERT_TRUE(head->IsCollectable && head->IsSuperHead == (position == 0));
                ASSERT_FALSE(picks.CheckHasHead(head->Index));
                // Each roll adds three such parts, so the shares of a position sum to 1 over all
                // 6000 heads.
                share[head->Rarity] += 1.0 / (3 * Rolls);
            }
        }
        if (position > 0) {
            EXPECT_NEAR(share[Rarity::Epic], epicShare[position], 0.025);
            EXPECT_NEAR(share[Rarity::Normal], normalShare[position], 0.025);
            EXPECT_EQ(share[Rarity::Legendary], 0);
        }
        // Filling the slot moves the next rolls on to the following position. The fixed picks, 500
        // and then 100, 101 and so on, are also heads that later offers must leave out.
        picks.SetCard(position, position == 0 ? 500 : 99 + position);
    }
    // A full deck has no position left to offer for.
    EXPECT_TRUE(ArenaDraft::RollOffers(picks).empty());
}

class ArenaTest : public SignedInTest {
protected:
    // Starts from the lobby, so a test that has restarted must first be back in the Main scene
    // with no popup in the way.
    void OpenArena() {
        Do("click buttonNormalLeague");
        Do("click buttonStartArena");
        Do("wait 1");
        Settle();
    }

    void Pick() {
        Do("click offer");
        Do("click buttonPick");
        Settle();
    }

    launch::Json StoredArena() { return StoredPlayer()["ArenaData"]; }

    // The models that stand on the pedestals, from the leader's on.
    static std::vector<std::string> Team() {
        // Needs the arena view to be open. Stands without a place or a model are skipped, so the
        // size of the result is the number of picks on show.
        std::vector<std::string> models;
        for (const Ref<Object>& stand : UiViewArena::instance->object->Find("team")->Children()) {
            const Ref<Object> place = stand->Find("deckPosition");
            if (place && place->ChildCount() > 0) models.push_back(place->Child(0)->name);
        }
        return models;
    }
    static std::string ModelOf(int head) { return LocalDataBase::instance->FindHead(head)->PrefabModel.Name(); }
};

TEST_F(ArenaTest, ADraftOutlastsARestartAndMidnight) {
    OpenArena();
    Pick();
    const launch::Json beforeReroll = StoredArena();
    Do("click buttonRefresh");
    Do("until not popup RewardVideo 10");
    Settle();
    launch::Json draft = StoredArena();
    EXPECT_NE(draft, beforeReroll);
    // A reroll changes the offers but must leave the leader already picked alone.
    EXPECT_EQ(draft["_h"], beforeReroll["_h"]);

    Do("restart 86400");
    Do("until popup DailyReward");
    // The back key waits for the loading screen to go.
    Do("until scene Main");
    Do("key Escape");
    OpenArena();
    // The new day resets this count and nothing else, so the rest of the draft must match the
    // record from before the restart. The reroll stays spent too, as its button is gone.
    draft["ArenaEnterCount"] = 0;
    EXPECT_EQ(StoredArena(), draft);
    Do("expect not button buttonRefresh");

    // A tap on the team stands up the picks of the record anew.
    EXPECT_EQ(Team(), std::vector{ModelOf(draft["_h"])});
    const auto patchPicks = [&](int leader, int second) {
        Do("patch " + launch::Json{{"ArenaData", {{"_h", leader}, {"_1", second}}}}.dump());
    };
    // This gives the record picks that the view does not show yet. The team still has one model
    // after the patch and gets its second only with the tap.
    const int leader = LocalDataBase::instance->SuperHead.back()->Index;
    patchPicks(leader, 100);
    EXPECT_EQ(Team().size(), 1u);
    Do("tap team");
    EXPECT_EQ(Team(), (std::vector{ModelOf(leader), ModelOf(100)}));
    // A second pick of 0 is an empty slot, so only the leader is left standing.
    patchPicks(draft["_h"], 0);
    Do("tap team");
    EXPECT_EQ(Team(), std::vector{ModelOf(draft["_h"])});

    // The details' button picks the head that they show, and closes them.
    Do("click buttonInfo#3");
    Do("click btn_Equip");
    Do("until not view ArenaHeadDetail 1");
    // The third info button belongs to the third offer, which the draft recorded as `rh3`.
    EXPECT_EQ(Player().ArenaData._1, draft["rh3"]);
}

TEST_F(ArenaTest, TheRunIsFoughtAtClassSevenAndPaid) {
    OpenArena();
    for (int i = 0; i < Deck::Slots; ++i) Pick();
    Do("click StartGame");
    Do("until phase placement");
    // Starting the run spends the ticket, and the store already knows it during the first
    // placement.
    EXPECT_EQ(StoredArena()["HasArenaTicket"], false);

    Do("click HeadBuyButton");
    const launch::Json units = Do("screen")["battle"]["units"];
    // The first unit that is neither an enemy nor a super head is the one just bought. It must
    // come from the draft and have the health of class 7, whatever the player's own card has.
    const auto bought = std::ranges::find_if(units, [](const auto& unit) { return !unit["enemy"] && !unit["super"]; });
    ASSERT_NE(bought, units.end());
    const Head& head = *LocalDataBase::instance->FindHead((*bought)["head"]);
    EXPECT_TRUE(Player().ArenaData.CheckHasHead(head.Index));
    EXPECT_NEAR((*bought)["maxHp"].get<float>(), head.GetHP(1, 7, 1), 1);

    // A single strong unit replaces the team, so that the win does not depend on which heads were
    // drafted.
    Do("clear player");
    Do("spawn player 100 4 2 9 1 15");
    EXPECT_EQ(Do("play run")["won"], true);
    Do("click CompleteGame");
    Do("collect");
    Do("until scene Main");
    Settle();
    // The coins have only a lower bound of 1000, while the medals must be exactly 10.
    EXPECT_GE(StoredPlayer()["Coin"], 100 + 900);
    EXPECT_EQ(StoredPlayer()["Medal"], 10);
}

}  // namespace
