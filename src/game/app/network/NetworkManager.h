// Keeps the game's pending network tasks, takes the signed-in player through the boot, and afterwards watches for a
// lost connection, for a sign-in on another device and for the end of this one.
#pragma once

#include <set>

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

    // Starts the boot, afresh if there has been one. Each further step follows when the last one's tasks are done.
    void Step0();
    // The step that reads the player's own records.
    void Step2();
    // After the backend ended this sign-in: the game starts afresh, as a restart would, and offers the choice of how
    // to sign in.
    void SignInAgain();

    // Fetches the server's time again, with the screen blocked meanwhile.
    void ReloadTime(Callback success = {});
    // Reads the ten best of the league into DBRank, and raises one of the two events.
    void LoadRankDatas();
    // Fetches the calendar below.
    void RequestDailyRewardList(Callback onSuccess = {});

    // The last listed task has finished, whatever the results.
    Event<> EventOnTaskDone;
    Event<> ActionSuccessLoadRankDatas;
    Event<> ActionFailLoadRankDatas;

    // Empty until the game server has answered, which raises the event.
    NetworkDataList<DailyRewardData> DailyRewardDataList;
    Event<> EventOnDailyRewardList;
    int DailyRewardIndex = 0;
    // The request ids of the attendance claims sent in this run and not yet answered.
    std::multiset<std::string> DailyClaimsInFlight;
    bool LoginSuccess = false;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    Routine RefreshTaskList();
    void RefreshTask();

    void ForgetLastBoot();
    void StopWatching();
    void OpenPopupNetworkFail();
    void Step1();
    void Step3();
    void ContinueWith(void (NetworkManager::*step)());
    // For a read that the boot cannot do without; the text of that key says what failed.
    Callback StopBoot(const char* reasonKey);
    // The same for a stored record, whose key is for a node that came and could not be read: a server that did not
    // answer well says nothing of the record, and is shown as the network's failure.
    Callback StopBootReading(const NetworkData& record, const char* unreadableKey);

    void WatchSignIn();
    void WatchDeviceId();
    void LoggedInFromOtherDevice();
    Routine CheckNetworkReachable();

    std::vector<TaskStatus> taskList;
    // Swallows touches while it is shown.
    Ref<Object> clickBump;

    const char* bootFailure = nullptr;
    std::shared_ptr<void> deviceWatch;
    bool loggedOut = false;
    bool signedOut = false;
};

}  // namespace game
