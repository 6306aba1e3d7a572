/*
 * Keeps a list of running network tasks and polls it from a routine that starts on the first
 * frame. Requests made here hand their task to AddTask, and each poll runs the actions of finished
 * ones. Once the list has run empty, EventOnTaskDone is raised, which the boot uses to move from
 * one step to the next.
 */
#include "game/app/network/NetworkManager.h"

#include "cloud/Client.h"
#include "engine/device/Application.h"
#include "game/app/network/CloudFunction.h"
#include "game/app/network/DailyRewardRequests.h"
#include "game/app/network/DeviceFull.h"
#include "game/data/databases/DBRank.h"

namespace game {

namespace {

constexpr float pollInterval = 0.1f;

}  // namespace

REGISTER_COMPONENT(NetworkManager);

void NetworkManager::Bind(Binder& bind) {
    bind.Field("clickBump", clickBump);
    bind.Action("ReloadTime", [this] { ReloadTime(); });
    bind.Action("NetworkFail", [] { Log::Info("네트워크 실패 오류"); });
    bind.Action("OpenPopupNetworkFail", &NetworkManager::OpenPopupNetworkFail);
    bind.Action("QuitApplication", Application::Quit);
}

void NetworkManager::OnCreated() {
    clickBump->Hide();
    if (cloud::Client::Exists()) cloud::Client::Current().deviceFull.Subscribe(this, TellDeviceFull);
}

void NetworkManager::OnFirstFrame() {
    StartRoutine(RefreshTaskList());
}

void NetworkManager::AddTask(Task task, bool openClickBump, Callback actionOnSuccess, Callback actionOnFail) {
    taskList.push_back({task, openClickBump, std::move(actionOnSuccess), std::move(actionOnFail)});
    // Not at the next poll: a quick second tap would come before that.
    if (openClickBump) clickBump->Show();
}

// The blocker is left as it is until the next poll, which finds no task that needs it.
void NetworkManager::Clear() {
    taskList.clear();
}

Routine NetworkManager::RefreshTaskList() {
    while (true) {
        RefreshTask();
        co_await Wait(pollInterval, Timebase::Real);
    }
}

// A handler of the event may add tasks, so the list is looked at again at once: one added already
// complete need not wait for another poll.
void NetworkManager::RefreshTask() {
    while (RunFinishedTasks(taskList) && taskList.empty()) EventOnTaskDone.Raise();
    clickBump->SetActive(std::ranges::any_of(taskList, &TaskStatus::OpenClickBump));
}

void NetworkManager::ReloadTime(Callback success) {
    AddTask(CloudFunction::DownloadDateData(), true, std::move(success));
}

void NetworkManager::LoadRankDatas() {
    DBRank::instance->RankData.DownloadDataLast10("/UserDataMin/Medal",
                                                  WhileAlive(this, [this] { ActionSuccessLoadRankDatas.Raise(); }),
                                                  WhileAlive(this, [this] { ActionFailLoadRankDatas.Raise(); }));
}

void NetworkManager::RequestDailyRewardList(Callback onSuccess) {
    const auto onAnswer = [this, onSuccess](const NetworkDataList<DailyRewardData>& days, int today) {
        Log::Info("일일 보상 리스트 요청 성공 {}", days.size());
        DailyRewardDataList = days;
        // A new claim keeps this index as its place. If it was 4 and a later calendar has 4
        // claimed days, an unrecorded claim was never granted.
        DailyRewardIndex = today;
        if (onSuccess) onSuccess();
        EventOnDailyRewardList.Raise();
    };
    const auto onFail = [](const std::string& error) { Log::Error("일일 보상 리스트 요청 실패 {}", error); };
    AddTask(DailyRewardListRequest().SendRequest(WhileAlive(this, onAnswer), onFail));
}

}  // namespace game
