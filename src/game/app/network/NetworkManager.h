// Keeps the game's pending network tasks, takes the signed-in player through the boot, and afterwards watches for a
// lost connection and for a sign-in on another device.
#pragma once

#include "game/Prelude.h"
#include "game/app/network/DailyRewardData.h"
#include "game/app/network/TaskStatus.h"

namespace game {

class NetworkManager : public Singleton<NetworkManager> {
public:
    void Bind(Binder& bind) override;

    // An action runs at the first poll after its task has finished. Wrap one that touches a screen in WhileAlive.
    void AddTask(Task task, bool openClickBump = false, Callback actionOnSuccess = {}, Callback actionOnFail = {});
    // Forgets every task without running its action.
    void Clear();

    // Reads the ten best of the league into DBRank, and raises one of the two events.
    void LoadRankDatas();
    // Fetches the calendar below.
    void RequestDailyRewardList(Callback onSuccess = {});

    // The last listed task has finished, whatever the results.
    Event<> EventOnTaskDone;
    Event<> ActionSuccessLoadRankDatas;
    Event<> ActionFailLoadRankDatas;

    // Empty until the game server has answered.
    NetworkDataList<DailyRewardData> DailyRewardDataList;
    int DailyRewardIndex = 0;
    bool LoginSuccess = false;
};

}  // namespace game
