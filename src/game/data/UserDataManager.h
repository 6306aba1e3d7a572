// The signed-in player's wallet, level and daily shop. These change Player() and leave saving it to the caller, who
// also checks a balance before spending it.
#pragma once

#include "game/Prelude.h"
#include "rules/Rarity.h"

namespace game {

class Head;
class MessageNetworkData;

class UserDataManager : public Singleton<UserDataManager> {
public:
    // The signed-in account's id.
    static inline std::string AuthUID;
    static void SetAuthUid(std::string uid) { AuthUID = std::move(uid); }

    // With `playParticle` the lobby plays the gain, and otherwise the change event is raised.
    void IncreaseCoin(int amount, bool playParticle);
    void IncreaseCrystal(int amount, bool playParticle);
    void IncreaseWing(int count, bool playParticle, bool breakLimit);
    void IncreaseSpecialCardReward(int amount, bool playParticle);
    void DecreaseCoin(int amount);
    void DecreaseCrystal(int amount);
    void DecreaseWing(int count);

    // Sets the level that the experience is worth.
    void CheckUserLevel();
    // Raises the level one rank at a time while the experience suffices.
    void CheckLevelUp();
    void LevelUp();

    // Rolls the six offers of the daily shop and puts them all on sale.
    void RandomDailyShopItem();
    const Head* PickRandomHead(rules::Rarity rarity) const;

    // From the record's older place; see DBUniqueStatic.
    void DownloadUserData(std::function<void()> callbackOnSuccess, std::function<void()> callbackOnFail);
    void UploadUserData();
    // Marks it read, and saves.
    void ReadMessageData(MessageNetworkData& message);

    Event<> EventOnCoinChange;
    Event<> EventOnWingChange;
    Event<> EventOnCrystalChange;

    // A gain that the lobby is asked to play, with the value before and after it.
    Event<int, int> EventOnCoinGain;
    Event<int, int> EventOnWingGain;
    Event<int, int> EventOnCrystalGain;
    Event<int, int> EventOnSpecialCardRewardGain;

private:
    void OnFirstFrame() override;
    void CloudLogStatus();
};

}  // namespace game
