/*
 * Checks how records turn into JSON and back, along with the helpers for cloning, dates, versions
 * and weighted draws. Most record tests write the offline player or a small record to JSON, change
 * the text, and read it again with FromJSON. The rule they pin down is that reading tolerates odd
 * numbers, unknown keys and keys added late, but throws when a required key or the shape of a
 * container is wrong. Message lists are the exception, as they drop an unreadable entry and keep
 * the rest.
 */
#include <nlohmann/json.hpp>

#include "game/OfflineTest.h"
#include "game/app/text/LocalizationManager.h"
#include "game/data/RandomProbGenerator.h"
#include "game/data/Util.h"
#include "game/data/battle/BattleData.h"
#include "game/data/messages/MessageData.h"
#include "game/data/record/Extensions.h"
#include "game/data/record/NetworkDataDictionary.h"
#include "game/data/tables/Bot.h"

namespace {

using namespace game;
using RecordsTest = OfflineTest;

// Joins the top-level keys in the order in which the JSON object yields them, so a comparison with
// the result also fixes the order of writing.
template <class T>
std::string KeysOf(const T& record) {
    std::string keys;
    const Json json = record.ToJSONObject();
    for (const auto& [key, value] : json.items()) keys += (keys.empty() ? "" : " ") + key;
    return keys;
}

// The new player's record with a JSON merge patch applied: null removes a key.
UserData Patched(const char* patch) {
    Json json = Player().ToJSONObject();
    // A merge patch merges objects member by member but replaces an array whole. A patch to
    // ArenaData therefore keeps the members it does not name, while one to CardData gives the
    // entire list, and a null inside that list stays as an element.
    json.merge_patch(Json::parse(patch));
    return UserData::FromJSON(json.dump());
}

TEST_F(RecordsTest, TheSaveFormatKeepsItsKeysAndReadsBackWhole) {
    EXPECT_EQ(KeysOf(Player()),
              "MessageData FreeWingCount DeviceID TutorialData FirstLoginTimeStamp LastLoginTimeStamp "
              "LastLoginTimeStamp2 LastDailyRewardTimeStampCoin LastDailyRewardTimeStampCrystal "
              "LastDailyRewardTimeStampBox NickName ReadMessage EmblemData PresetIndex DeckData ArenaData CardData "
              "DailyShopItemList DailyShopSoldOut CardReward PremiumCardReward SpecialCardReward Level MaxLevel Medal "
              "FinalWinCount HasBossTicket CurrentBossLevel MMR Coin Crystal Wing Vip Royal RoyalEndDate WinCount "
              "LoseCount Region Quest ComingSoonPaid Banned BanReason ReceivedDailyReward OS");
    EXPECT_EQ(Player().GetCurrentDeckData().ToJSON(), R"({"_1":100,"_2":101,"_3":102,"_4":103,"_h":500})");

    // The name holds letters outside ASCII as well as a quote and a backslash, which JSON has to
    // escape.
    Player().NickName = "따옴표\"\\";
    Player().Region = Region::Blue;
    Player().DailyShopSoldOut[2] = true;
    Player().QuestList[1]->QuestStatus = QuestStatus::Done;
    // Comparing text with text would miss a field that is never written; the key list above guards
    // against that for the top level.
    EXPECT_EQ(UserData::FromJSON(Player().ToJSON()).ToJSON(), Player().ToJSON());
}

TEST_F(RecordsTest, ReadingForgivesLateKeysAndOddValuesButNoBrokenStructure) {
    const UserData old =
        Patched(R"({"MessageData": null, "LastLoginTimeStamp2": null, "Banned": null, "BanReason": null,
        "ReceivedDailyReward": null, "OS": null, "ArenaData": {"ArenaEnterCount": null}, "Unknown": 1,
        "Coin": 99.9, "Crystal": "12", "Medal": 1e30, "PresetIndex": 9,
        "CardData": [null, {"i": 100, "lv": 2, "mt": 0, "own": true}]})");
    // A fraction is cut off, a number in quotes counts as 0, and a number too large for an int
    // becomes INT_MAX.
    EXPECT_EQ(std::tuple(old.Coin, old.Crystal, old.Medal), std::tuple(99, 0, INT_MAX));
    // The null entry in the card list is skipped.
    EXPECT_EQ(old.CardData.size(), 1u);
    // Index 9 is past the end, so the last deck is used. The addresses are compared to show that
    // it is the same deck and not an equal one.
    EXPECT_EQ(&old.GetCurrentDeckData(), old.DeckData.back().get());

    // Each patch breaks one thing: a required key is gone, a name or flag has no valid value, or a
    // list and an object have changed places.
    for (const char* patch : {R"({"ReadMessage": null})", R"({"Region": "Pink"})", R"({"ArenaData": {"rh2": null}})",
                              R"({"TutorialData": {"Tutorial1_1": 2}})", R"({"DeckData": 3})", R"({"EmblemData": []})",
                              R"({"CardData": {"i": 100}})", R"({"DailyShopSoldOut": true})"}) {
        EXPECT_ANY_THROW(Patched(patch)) << patch;
    }
}

TEST_F(RecordsTest, OnlyABuffRunStoresItsBuffCells) {
    BattleData side;
    side.BPD.AddItem({2, 3, PanelBuffStatus::Health});
    EXPECT_EQ(KeysOf(side), "TIMESTAMP RC MOD MMR DD ID LC PD WC USER_DATA_MIN");
    // Taken before the mode changes, so it has no cells. With MOD set to 2 below, it claims to be
    // a buff run that lacks them, and reading must fail.
    Json withoutCells = side.ToJSONObject();

    side.MOD = GameMode::Buff;
    EXPECT_EQ(BattleData::FromJSON(side.ToJSON()).BPD.ToJSON(), R"([{"PX":2,"PY":3,"BS":2}])");
    withoutCells["MOD"] = 2;
    EXPECT_ANY_THROW(BattleData::FromJSON(withoutCells.dump()));
}

TEST_F(RecordsTest, ANoticeBringsItsTextsAndMustSpeakKnownLanguages) {
    const auto notice = [](const std::string& title) {
        return NoticeNetworkData::FromJSON(
            R"({"Id": "n", "StartDate": "", "EndDate": "", "JSONBody": {}, "JSONTitle": )" + title + "}");
    };
    // Reading has a side effect that this relies on: the title is registered as the text
    // "JSONTitle_" plus the Id. The member "key" is accepted although it is no language.
    notice(R"({"key": "x", "en": "Hello"})");
    EXPECT_EQ(Localize("JSONTitle_n"), "Hello");
    EXPECT_ANY_THROW(notice(R"({"fr": "Salut"})"));
    EXPECT_ANY_THROW(notice(R"("Hello")"));
}

TEST_F(RecordsTest, AMessageThatCannotBeReadIsLeftOutOfItsRecord) {
    const MessageData messages = MessageData::FromJSON(R"({
        "Mail": {"0": {"Id": "odd", "IconType": "Treasure"},
                 "3": {"Id": "kept", "StartDate": "", "EndDate": "", "IconType": "Coin", "Amount": 5}},
        "Notice": [{"Id": "fr", "StartDate": "", "EndDate": "", "JSONTitle": {"fr": "Salut"}, "JSONBody": {}},
                   null, {"Id": "en", "StartDate": "", "EndDate": "", "JSONTitle": {"en": "Hi"}, "JSONBody": {}}]})");
    ASSERT_EQ(messages.Mail.size(), 1u);
    EXPECT_EQ(messages.Mail[0]->Id, "kept");
    // The message came under key "3", but its address follows its place in the list after the
    // unreadable one was dropped.
    EXPECT_EQ(messages.Mail[0]->DataURL, "/0");
    ASSERT_EQ(messages.Notice.size(), 1u);
    EXPECT_EQ(messages.Notice[0]->Id, "en");
    // Leniency covers single messages only; a list that is no container still throws.
    EXPECT_ANY_THROW(MessageData::FromJSON(R"({"Mail": 5})"));
}

TEST_F(RecordsTest, ContainersPlaceTheirItemsAndATakenKeyKeepsItsValue) {
    NetworkDataDictionary<CardData> cards("db", "/Cards");
    cards.AddItem("sword", {100, 1, 0, true});
    // The second card under the same key is ignored, not stored in place of the first.
    cards.AddItem("sword", {105, 1, 0, true});
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0].second->i, 100);
    EXPECT_EQ(cards[0].second->DataURL, "/Cards/sword");

    const Json presets = Json::parse(Player().DeckData.ToString());
    // A list of decks is written as an object whose keys are the positions, hence the text "2".
    EXPECT_EQ(presets.at("2"), Player().DeckData[2]->ToJSONObject());
}

TEST_F(RecordsTest, ADeepCloneSharesNoCard) {
    const auto clone = Extensions::DeepClone(&Player());
    EXPECT_EQ(clone->ToJSON(), Player().ToJSON());
    // Equal text alone would not show sharing; changing a card in the clone does.
    clone->FindCard(100)->lv = 9;
    EXPECT_EQ(Player().FindCard(100)->lv, 1);
}

TEST_F(RecordsTest, ABotIsBlueAndNamedByItsIndex) {
    // The bot's name is looked up as "BotName_" plus its index, so the text has to exist before
    // the export.
    LocalizationManager::AddLocalizeText("en", "BotName_7", "Cog");
    const UserDataMin summary = Bot{7, {}}.ExportToUserDataMin();
    EXPECT_EQ(std::pair(summary.NickName, summary.Region), std::pair(std::string("Cog"), Region::Blue));
}

TEST_F(RecordsTest, AMonthAgoEndsWithAShorterMonth) {
    Time::SetVirtualCalendar(Util::GetTimeStampFromDateTime(*Util::ParseDate("2027-03-31T06:30:00")));
    // February 2027 has no 31st, so the day falls back to the 28th while the time of day stays.
    EXPECT_EQ(Util::GetDateFromTimeStamp(Util::GetMontAgoTimeStamp()), Util::ParseDate("2027-02-28T06:30:00"));
}

TEST_F(RecordsTest, AWeightedChoiceKeepsFirstWeightsAndNeverDrawsWhatWeighsNothing) {
    RandomProbGenerator<char> bag;
    // The second weight for 'a' must be ignored. With 3 against 1, 'a' is drawn 3/4 of the time,
    // or 1500 in 2000; with 50 it would be about 1961.
    for (const auto& [item, weight] : {std::pair('a', 3), {'z', 0}, {'b', 1}, {'a', 50}}) bag.AddItem(item, weight);
    int drawnA = 0;
    for (int draw = 0; draw < 2000; ++draw) drawnA += bag.SelectRandom() == 'a';
    EXPECT_NEAR(drawnA, 1500, 80);
    // PickRandom removes what it draws, unlike SelectRandom. The sum accepts either order, and
    // afterwards only the weightless 'z' could be left, so the next pick throws.
    EXPECT_EQ(bag.PickRandom() + bag.PickRandom(), 'a' + 'b');
    EXPECT_ANY_THROW(bag.PickRandom());
}

TEST(UtilTest, ComparesVersionsPartByPart) {
    for (const char* higher : {"1.0.22", "1.0.100", "1.1.0", "2.0.0"})
        EXPECT_TRUE(Util::CheckVersionHigher(higher)) << higher;
    // Parts compare as numbers: as text "1.0.3" would rank above "1.0.21". A fourth part does not
    // make a version higher.
    for (const char* other : {"1.0.21", "1.0.3", "0.9.99", "1.0.21.5"})
        EXPECT_FALSE(Util::CheckVersionHigher(other)) << other;
    for (const char* malformed : {"", "1.1", "1.0.22b", "one"}) EXPECT_FALSE(Util::IsVersion(malformed)) << malformed;
}

TEST(UtilTest, ReadsAndWritesDatesOnTheUtcClock) {
    const DateTime evening = Util::GetDateFromTimeStamp(1'803'844'805'000);
    EXPECT_EQ(Util::GeneralDateText(evening), "2027-02-28T20:00:05");
    // The login form uses a twelve-hour clock without a marker, so 20:00 reads 08:00.
    EXPECT_EQ(Util::LoginDateText(evening), "02/28/2027 08:00:05");
    EXPECT_EQ(Util::ParseDate("2027-02-28 20:00:05"), evening);
    EXPECT_EQ(Util::ParseDate("2027-02-28"), Util::StartOfDay(evening));
    for (const char* bad : {"", "soon", "2027-02-30", "2027-02-28T25:00"}) EXPECT_FALSE(Util::ParseDate(bad)) << bad;
    // The last two are valid to a general floating-point parser, yet neither is a usable
    // timestamp.
    for (const char* bad : {"", "12x", "nan", "1e300"}) EXPECT_FALSE(Util::ParseTimeStamp(bad)) << bad;
}

}  // namespace
