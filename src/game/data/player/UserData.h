// Everything a player has: wallet, level, cards, decks, quests and the rest. The live one is Player().
#pragma once

#include "game/data/messages/MessageData.h"
#include "game/data/player/ArenaData.h"
#include "game/data/player/CardData.h"
#include "game/data/player/DeckData.h"
#include "game/data/player/EmblemData.h"
#include "game/data/player/MedalReport.h"
#include "game/data/player/OwedVideoGrants.h"
#include "game/data/player/Quest.h"
#include "game/data/player/Region.h"
#include "game/data/player/RunReward.h"
#include "game/data/player/TutorialData.h"
#include "game/data/record/NetworkDataList.h"

namespace game {

class UserData : public Record<UserData> {
public:
    static constexpr int PresetCount = 3;
    static constexpr int FreeWingsPerDay = 5;
    static constexpr const char* Platform = "AOS";

    // What the signed-in account starts with.
    static UserData NewPlayer(std::string nickName);

    // Whether the top level is reached.
    bool CheckMaxLevel() const;
    // Also sets the level that goes with it.
    void SetUserMMR(int value);
    void SetPresetIndex(int value);
    game::DeckData& GetCurrentDeckData() const;
    int GetMaxWingCount() const { return Vip ? 10 : 5; }
    // Null for a head that is not collectable.
    std::shared_ptr<game::CardData> FindCard(int head) const { return CardData.Find(&game::CardData::i, head); }

    // Every class level of every owned card makes the leader stronger, by the factor that the result gives.
    int GetKingHeadBuffClassSum() const;
    float GetKingHeadBuffResult() const;
    float GetClassUpKingHeadBuffIncrement() const;

    // The ranks whose normal or premium reward box has been opened.
    std::vector<int>& OpenedRankBoxesOf(bool premium) { return premium ? OpenedPremiumRankBoxes : OpenedRankBoxes; }
    bool HasOpenedRankBox(int rank, bool premium) const;

    // Whether the grant of the attendance claim made under that request id is in this record. A later claim makes the
    // latest; the ones before it are remembered for as long as the server answers them again.
    bool HoldsDailyRewardClaim(const std::string& id) const;
    void MarkDailyRewardClaim(const std::string& id);

    // Sets both last-login stamps to now.
    void StampLogin();
    // Gives each collectable head that has none a card, not owned.
    void AddMissingCards();

    // Once it is stored, the device knows the login stamp that the stored record carries, whichever save stored it.
    Task UploadData(Callback onSuccess = {}, Callback onFail = {}) override;

    game::MessageData MessageData;
    int FreeWingCount = 0;
    // The device that signed in last.
    std::string DeviceID;
    game::TutorialData TutorialData;
    // Timestamps are epoch milliseconds as text (see Util), but for the second login stamp, which is a date.
    std::string FirstLoginTimeStamp;
    std::string LastLoginTimeStamp;
    std::string LastLoginTimeStamp2;
    std::string LastDailyRewardTimeStampCoin;
    std::string LastDailyRewardTimeStampCrystal;
    std::string LastDailyRewardTimeStampBox;
    std::string NickName = "Undefined";
    std::vector<std::string> ReadMessage;
    game::EmblemData EmblemData;
    int PresetIndex = 0;
    NetworkDataList<game::DeckData> DeckData;
    game::ArenaData ArenaData;
    NetworkDataList<game::CardData> CardData;
    std::vector<std::string> DailyShopItemList;
    std::vector<bool> DailyShopSoldOut;
    // The three gauges of the home screen.
    int CardReward = 0;
    int PremiumCardReward = 0;
    int SpecialCardReward = 0;
    int Level = 0;
    int MaxLevel = 0;
    int Medal = 0;
    int FinalWinCount = 0;
    bool HasBossTicket = false;
    int CurrentBossLevel = 0;
    // Experience, which is also the matchmaking rating.
    int MMR = 0;
    int Coin = 0;
    int Crystal = 0;
    int Wing = 0;
    // When the next wing is due, kept with the wings it pays; empty in a record that an older game wrote.
    std::string WingPayTimeStamp;
    bool Vip = false;
    bool Royal = false;
    std::string RoyalEndDate;
    int WinCount = 0;
    int LoseCount = 0;
    game::Region Region = Region::None;
    // Each quest can be saved alone.
    NetworkDataList<Quest> QuestList;
    // When the quests were drawn, or one of them swapped; the device keeps their counts under the same stamp. Empty in
    // a record that an older game wrote.
    std::string QuestsDrawn;
    bool ComingSoonPaid = false;
    bool Banned = false;
    // A text key.
    std::string BanReason;
    bool ReceivedDailyReward = false;
    // The kind of run (a `GameMode`'s name) from its first round until its outcome is kept; empty when none is.
    std::string RunUnderWay;
    // A finished run's reward, until the lobby pays it.
    RunReward KeptRunReward;
    // The product ids of run items not granted yet, the next one first.
    std::vector<std::string> OwedRunItems;
    game::OwedVideoGrants OwedVideoGrants;
    // Medals paid whose region has not been told yet, those of the report under way among them.
    int UnreportedMedals = 0;
    game::MedalReport MedalReport;
    // The devices whose owed run items, kept there by an older game, have been moved into this record.
    std::vector<std::string> OwedItemsAdoptedFrom;
    // As many attendance claims as the server answers again, counting the latest: a device that still keeps an older
    // one must not send it, and one whose grant is in the record is known by it.
    static constexpr size_t dailyClaimsRemembered = 32;
    // The request id of the last attendance claim whose grant this record holds, and those of the claims before it,
    // the latest first.
    std::string DailyRewardClaim;
    std::vector<std::string> EarlierDailyRewardClaims;
    // The ranks whose reward box has been opened. These say so together with the grant; the box lists follow them.
    std::vector<int> OpenedRankBoxes;
    std::vector<int> OpenedPremiumRankBoxes;

private:
    void List(Fields& field) override;
    void SetDownloadData(const Json& node) override;
    void PlaceQuests();
};

}  // namespace game
