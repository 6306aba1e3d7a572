/*
 * Checks the deck screen and what follows from it: how a stat is written with its gain, whether a
 * deck and class changed by clicks reach the next battle, and whether the details of the cards fit
 * on the screen in each language. The first test needs no running game; the others drive a
 * signed-in one.
 */
#include "game/GameTest.h"
#include "game/app/text/LocalizationManager.h"
#include "game/data/tables/LocalDataBase.h"
#include "game/lobby/deck/ButtonDeckItem.h"
#include "game/lobby/deck/UiViewDeck.h"
#include "game/lobby/deck/detail/Stat.h"

using namespace game;

namespace {

using DeckTest = SignedInTest;

TEST(StatValueTest, WritesValueAndGain) {
    // The first flag multiplies by 100, so 0.25 is written as 25. The second keeps a decimal,
    // without which 1.5 is rounded to 2. With both, 0.1 and its gain of 0.015 become 10 and 1.5,
    // and the 10 gets no needless ".0". A gain of zero leaves out the coloured part.
    EXPECT_EQ((StatValue{0.25f, true, false}).Write(0, "+"), "25");
    EXPECT_EQ((StatValue{1.5f, false, true}).Write(0, "+"), "1.5");
    EXPECT_EQ((StatValue{1.5f, false, false}).Write(0, "+"), "2");
    EXPECT_EQ((StatValue{0.1f, true, true}).Write(0.015f, " + "), "10<color=\"green\"> + 1.5</color>");
    EXPECT_EQ(StatValue().Write(0, "+"), "");
}

TEST_F(DeckTest, TheNextBattleUsesTheNewLeaderAndClass) {
    const Head& leader = *LocalDataBase::instance->SuperHead.back();
    Player().FindCard(leader.Index)->own = true;
    Do("click buttonDeck");
    Do("click tabSuperHeads");
    Do(fmt::format("click card{}", leader.Index));
    Do("click btnEquip");
    Do("click position1");
    EXPECT_EQ(Player().GetCurrentDeckData()._1, 100);
    Do("click position0");
    Do("wait 1");
    Do("click position1");
    Do("click btnClassUP");
    Do("click btnClassUpgrade");

    Do("league");
    Do("gold 5000");
    for (int i = 0; i < 14; ++i) Do("click HeadBuyButton");
    std::map<int, float> health;
    const launch::Json units = Do("screen")["battle"]["units"];
    for (const launch::Json& unit : units) {
        // Enemies are left out, as one with the same head would overwrite the health of the
        // player's unit.
        if (!unit["enemy"]) health[unit["head"]] = unit["maxHp"];
    }
    EXPECT_TRUE(health.contains(leader.Index));
    // The class upgrade is worth a tenth more health. If none of the purchases had brought head
    // 100, the map would give 0 here.
    EXPECT_NEAR(health[100], LocalDataBase::instance->FindHead(100)->HP * 1.1f, 0.5f);
}

// Also the cards that are not owned, and the last of a page, whose buttons hang below the grid.
TEST_F(DeckTest, EveryCardLeadsToDetailsThatFitInEveryLanguage) {
    // The cast relies on the languages being numbered from 0 without gaps.
    for (int language = 0; language < LanguageCount; ++language) {
        LocalizationManager::SetLanguage(static_cast<Language>(language));
        Do("restart");
        Do("until popup DailyReward");
        // The back key waits for the loading screen to go.
        Do("until scene Main");
        Do("key Escape");
        Do("click buttonDeck");
        for (const Ref<ButtonDeckItem>& card : UiViewDeck::instance->BtnCardItems) {
            SCOPED_TRACE(fmt::format("head {} in language {}", card->injectedHead->Index, language));
            UiViewDeck::instance->ClickCardItem(card);
            Do("wait 0.5");
            Do("tap ShowHeadDetail");
            // Do throws when a check fails. Catching that here lets the loop go on, so that one
            // run reports each card and language that overflows.
            EXPECT_NO_THROW(Do("expect not overflow"));
            Do("tap tabPowerUp");
            EXPECT_NO_THROW(Do("expect not overflow"));
            Do("tap tabClassUp");
            Do("key Escape");
        }
    }
}

}  // namespace
