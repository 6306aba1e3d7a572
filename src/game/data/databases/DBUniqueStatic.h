// The database of what belongs to one player: their record, their rank-reward boxes and their shop statistics.
#pragma once

#include "game/data/databases/DBInstance.h"
#include "game/data/player/RewardData.h"
#include "game/data/player/UserData.h"
#include "game/data/player/UserShopData.h"

namespace game {

class UserDataMin;

class DBUniqueStatic : public Singleton<DBUniqueStatic, DBInstance> {
public:
    static constexpr const char* Name = "unique-static";
    // The node of the signed-in player's record.
    static std::string PlayerPath();

    void InitDB(const std::string& suffix) override;

    // Makes and stores a new player's records; the result is that of the player's own.
    Task SignUp();
    // Reads any player's public summary; nothing is called when there is none.
    static Task DownloadUserDataMin(const std::string& id, std::function<void(const UserDataMin&)> actionOnSuccess);
    // Replaces UserData with the record at its older place, "/User/", or with a new player's if there is none. Writes
    // nothing.
    Task DownloadUserData();
    // Runs the boot again from the reading of the player's own records.
    static void DownloadUserDat2();
    // Rebuilds LocalDataBase's notices and mails, marking as read those that the inbox must not show.
    void CheckMessageData();
    // Reads a list of rank-reward boxes. The boot goes on without one that cannot be read.
    Task DownloadRewardData(bool premium);
    // Leave exactly one box for each rank, opened where the player's record says so, and save the list if that changed
    // it. A list that could not be read is left alone, lest its stored boxes be replaced by unopened ones.
    void FillRewardData();
    void FillPremiumRewardData();
    NetworkDataList<RewardData>& RewardBoxes(bool premium) { return premium ? PremiumRewardDataList : RewardDataList; }
    // The shop statistics, which the boot reads and a grant of cards saves, unless they could not be read: then they
    // are counted in memory only, lest the stored counts be replaced.
    Task DownloadShopData();
    void UploadShopData();

    NetworkDataList<RewardData> RewardDataList;
    NetworkDataList<RewardData> PremiumRewardDataList;
    // Whether the record is known to be stored.
    bool HasUserData = false;
    // A placeholder until the boot has read it.
    game::UserData UserData;
    game::UserShopData UserShopData;

private:
    void OnCreated() override;
    void FillBoxes(bool premium);

    // Whether each list was read or found missing, by premium.
    std::array<bool, 2> isRewardDataRead{};
    bool isShopDataRead = false;
};

}  // namespace game
