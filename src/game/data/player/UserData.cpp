/*
 * Builds, reads and saves the player's whole record and derives a few values from it, such as the
 * current deck and the king head buff. A new player is filled in from a content table, while a
 * stored one is read through List and then repaired: balances are raised to zero and missing cards
 * added. Both ways share the steps that place the quest list and complete the collection.
 */
#include "game/data/player/UserData.h"

#include "engine/content/Content.h"
#include "engine/device/Device.h"
#include "game/app/network/LeftoverSaves.h"
#include "game/data/UserDataManager.h"
#include "game/data/Util.h"
#include "game/data/databases/DBUniqueStatic.h"
#include "game/data/tables/LocalDataBase.h"
#include "rules/Battle.h"

namespace game {

namespace {

// The level given to a missing SuperHead card, which is still added as not owned.
constexpr int superHeadClassLevel = 7;
// Long enough ago that every daily gift is waiting.
constexpr double longAgo = 1e11;

// Keys that came later are written only when they hold something, since the database keeps nothing empty.
template <class T>
void Later(Fields& field, const char* key, T& value) {
    bool isEmpty = false;
    // Texts and lists are asked for empty(), numbers and flags are compared with zero, and
    // anything else must offer IsEmpty().
    if constexpr (requires { value.empty(); }) {
        isEmpty = value.empty();
    } else if constexpr (std::is_arithmetic_v<T>) {
        isEmpty = value == T{};
    } else {
        isEmpty = value.IsEmpty();
    }
    // Reading always looks for the key, since an empty member then says nothing about what is
    // stored.
    if (field.IsReading() || !isEmpty) field.Optional(key, value);
}

float KingHeadBuff(int classSum) {
    // Each class step multiplies by 1.005, so a sum of 10 gives about 1.051. The floor of 1 keeps
    // a negative sum from weakening anything.
    return std::max(1.0f, std::pow(1.005f, static_cast<float>(classSum)));
}

}  // namespace

UserData UserData::NewPlayer(std::string nickName) {
    const Data& start = Content::Load("tables/new-player");
    const double now = Util::GetCurrentTimeStamp();

    UserData player;
    // The place must be set before PlaceQuests, which derives the quest list's path from it.
    player.SetPlace(DBUniqueStatic::Name, DBUniqueStatic::PlayerPath());
    player.NickName = std::move(nickName);
    player.DeviceID = Device::Id();
    player.Level = player.MaxLevel = 1;
    player.MMR = rules::startingRating;
    player.Coin = start.Need("coins").As<int>();
    player.Wing = player.GetMaxWingCount();
    player.FreeWingCount = FreeWingsPerDay;

    player.StampLogin();
    // Copied after the stamp, so that a new player's first and last login are the same text.
    player.FirstLoginTimeStamp = player.LastLoginTimeStamp;
    player.LastDailyRewardTimeStampCoin = player.LastDailyRewardTimeStampCrystal = player.LastDailyRewardTimeStampBox =
        Util::TimeStampText(now - longAgo);
    player.RoyalEndDate = Util::GeneralDateText(LocalDataBase::instance->DateTime);

    // The database keeps no empty list, and this one must be there to be read.
    player.ReadMessage = {"Temp"};
    Read(start.Need("dailyShop"), player.DailyShopItemList);
    // One flag for each item, so this must follow the reading of the item list.
    player.DailyShopSoldOut.assign(player.DailyShopItemList.size(), false);

    const auto deck = start.Need("deck").As<std::vector<int>>();
    for (int preset = 0; preset < PresetCount; ++preset) {
        // Every preset starts as the same deck, leader first. A table with fewer than five heads
        // throws at at().
        player.DeckData.AddItem({deck.at(0), deck.at(1), deck.at(2), deck.at(3), deck.at(4)});
    }
    // All cards must exist, unowned, before the loop below can look up the starting ones and mark
    // them as owned.
    player.AddMissingCards();
    for (const auto& [head, materials] : start.Need("cards").As<std::map<int, int>>()) {
        const auto card = player.FindCard(head);
        if (!card) start["cards"].Fail(fmt::format("head {} is not collectable", head));
        card->own = true;
        card->mt = materials;
    }

    player.PlaceQuests();
    player.QuestList.AddItem({1, QuestRewardType::Box});
    player.QuestList.AddItem({2, QuestRewardType::Crystal});
    player.QuestList.AddItem({3, QuestRewardType::Coin});
    return player;
}

bool UserData::CheckMaxLevel() const {
    return Level >= rules::maxPlayerLevel;
}

void UserData::SetUserMMR(int value) {
    MMR = value;
    UserDataManager::instance->CheckUserLevel();
}

void UserData::SetPresetIndex(int value) {
    PresetIndex = std::clamp(value, 0, PresetCount - 1);
}

DeckData& UserData::GetCurrentDeckData() const {
    // The index is bounded again by the presets actually held: index 4 with two decks gives deck
    // 1. The cast keeps the subtraction signed, so an empty list asks for item 0 and not for a
    // huge index.
    return *DeckData.at(std::max(0, std::min(PresetIndex, static_cast<int>(DeckData.size()) - 1)));
}

int UserData::GetKingHeadBuffClassSum() const {
    int sum = 0;
    for (const auto& card : CardData) {
        // Level 1 counts as nothing: owned cards at levels 1, 3 and 7 add 0 + 2 + 6 = 8.
        if (card->own) sum += card->lv - 1;
    }
    return sum;
}

float UserData::GetKingHeadBuffResult() const {
    return KingHeadBuff(GetKingHeadBuffClassSum());
}

float UserData::GetClassUpKingHeadBuffIncrement() const {
    // The gain from one more class on any owned card. It grows with the sum, from 0.005 at 0 to
    // about 0.0053 at 10.
    return KingHeadBuff(GetKingHeadBuffClassSum() + 1) - GetKingHeadBuffResult();
}

bool UserData::HasOpenedRankBox(int rank, bool premium) const {
    return std::ranges::count(premium ? OpenedPremiumRankBoxes : OpenedRankBoxes, rank) > 0;
}

bool UserData::HoldsDailyRewardClaim(const std::string& id) const {
    return DailyRewardClaim == id || std::ranges::count(EarlierDailyRewardClaims, id) > 0;
}

void UserData::MarkDailyRewardClaim(const std::string& id) {
    // Marking a known claim again changes nothing, not even its place in the order.
    if (HoldsDailyRewardClaim(id)) return;
    if (!DailyRewardClaim.empty()) EarlierDailyRewardClaims.insert(EarlierDailyRewardClaims.begin(), DailyRewardClaim);
    // The current claim counts towards the limit, hence one less here. Were the limit 3, claims a,
    // b, c, d would leave d as current and c, b as earlier, with a forgotten.
    if (EarlierDailyRewardClaims.size() >= dailyClaimsRemembered)
        EarlierDailyRewardClaims.resize(dailyClaimsRemembered - 1);
    DailyRewardClaim = id;
}

void UserData::StampLogin() {
    LastLoginTimeStamp = Util::TimeStampText(Util::GetCurrentTimeStamp());
    LastLoginTimeStamp2 = Util::LoginDateText(Util::GetCurrentDateTime());
}

Task UserData::UploadData(Callback onSuccess, Callback onFail) {
    // The user id and stamp are copied now, because either may have changed by the time the save
    // is answered. The login is noted before the caller's callback runs, and not at all if the
    // save fails.
    const auto noted = [uid = UserDataManager::AuthUID, stamp = LastLoginTimeStamp, onSuccess] {
        LeftoverSaves::NoteStoredLogin(uid, stamp);
        if (onSuccess) onSuccess();
    };
    return NetworkData::UploadData(noted, onFail);
}

void UserData::AddMissingCards() {
    const auto add = [this](const Head& head, int classLevel) {
        // Heads that already have a card are skipped, so this can run on any record without
        // touching levels, materials or ownership.
        if (head.IsCollectable && !FindCard(head.Index)) CardData.AddItem({head.Index, classLevel, 0, false});
    };
    for (const Head* head : LocalDataBase::instance->Head) add(*head, head->GetInitialClassLevel());
    for (const Head* head : LocalDataBase::instance->SuperHead) add(*head, superHeadClassLevel);
}

void UserData::List(Fields& field) {
    field.Optional("MessageData", MessageData);
    field("FreeWingCount", FreeWingCount);
    field("DeviceID", DeviceID);
    field("TutorialData", TutorialData);
    field("FirstLoginTimeStamp", FirstLoginTimeStamp);
    field("LastLoginTimeStamp", LastLoginTimeStamp);
    field.Optional("LastLoginTimeStamp2", LastLoginTimeStamp2);
    field("LastDailyRewardTimeStampCoin", LastDailyRewardTimeStampCoin);
    field("LastDailyRewardTimeStampCrystal", LastDailyRewardTimeStampCrystal);
    field("LastDailyRewardTimeStampBox", LastDailyRewardTimeStampBox);
    field("NickName", NickName);
    field("ReadMessage", ReadMessage);
    field("EmblemData", EmblemData);
    field("PresetIndex", PresetIndex);
    field("DeckData", DeckData);
    field("ArenaData", ArenaData);
    field("CardData", CardData);
    field("DailyShopItemList", DailyShopItemList);
    field("DailyShopSoldOut", DailyShopSoldOut);
    field("CardReward", CardReward);
    field("PremiumCardReward", PremiumCardReward);
    field("SpecialCardReward", SpecialCardReward);
    field("Level", Level);
    field("MaxLevel", MaxLevel);
    field("Medal", Medal);
    field("FinalWinCount", FinalWinCount);
    field("HasBossTicket", HasBossTicket);
    field("CurrentBossLevel", CurrentBossLevel);
    field("MMR", MMR);
    field("Coin", Coin);
    field("Crystal", Crystal);
    field("Wing", Wing);
    field("Vip", Vip);
    field("Royal", Royal);
    field("RoyalEndDate", RoyalEndDate);
    field("WinCount", WinCount);
    field("LoseCount", LoseCount);
    field("Region", Region);
    // The key differs from the member's name, and PlaceQuests ends its path with the same word;
    // the two must change together.
    field("Quest", QuestList);
    field("ComingSoonPaid", ComingSoonPaid);
    field.Optional("Banned", Banned);
    field.Optional("BanReason", BanReason);
    field.Optional("ReceivedDailyReward", ReceivedDailyReward);
    field.Constant("OS", std::string(Platform));
    Later(field, "RunUnderWay", RunUnderWay);
    Later(field, "KeptRunReward", KeptRunReward);
    Later(field, "OwedRunItems", OwedRunItems);
    // It is handed the field list itself because it manages two keys of its own, and leaves both
    // out when nothing is owed.
    OwedVideoGrants.List(field);
    Later(field, "UnreportedMedals", UnreportedMedals);
    Later(field, "MedalReport", MedalReport);
    Later(field, "OwedItemsAdoptedFrom", OwedItemsAdoptedFrom);
    Later(field, "DailyRewardClaim", DailyRewardClaim);
    Later(field, "EarlierDailyRewardClaims", EarlierDailyRewardClaims);
    Later(field, "OpenedRankBoxes", OpenedRankBoxes);
    Later(field, "OpenedPremiumRankBoxes", OpenedPremiumRankBoxes);
    Later(field, "WingPayTimeStamp", WingPayTimeStamp);
    Later(field, "QuestsDrawn", QuestsDrawn);
}

void UserData::SetDownloadData(const Json& node) {
    PlaceQuests();
    Record::SetDownloadData(node);
    // A stored balance below zero is lifted to it, so -50 coins become 0; other values stay.
    for (int* balance : {&Coin, &Crystal, &Wing}) *balance = std::max(*balance, 0);
    // This comes after the reading so that the stored cards are found; a collectable head that the
    // record lacks gets an unowned card.
    AddMissingCards();
}

void UserData::PlaceQuests() {
    QuestList.SetPlace(DBRefName, DataURL + "/Quest");
}

}  // namespace game
