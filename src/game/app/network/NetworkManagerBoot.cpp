// The boot, and the watches that follow it.
#include "game/app/network/NetworkManager.h"

#include "cloud/Client.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "game/app/analytics/EventManager.h"
#include "game/app/boot/ApplicationInitializer.h"
#include "game/app/boot/LoginManager.h"
#include "game/app/loading/LoadingManager.h"
#include "game/app/network/CloudFunction.h"
#include "game/app/network/LeftoverSaves.h"
#include "game/app/services/SupportManager.h"
#include "game/app/ui/UIPopup.h"
#include "game/data/Player.h"
#include "game/data/UserDataManager.h"
#include "game/data/Util.h"
#include "game/data/databases/DBCommonDynamic.h"
#include "game/data/databases/DBCommonStatic.h"
#include "game/data/databases/DBIndex.h"
#include "game/data/databases/DBRank.h"
#include "game/data/databases/DBUniqueDynamic.h"
#include "game/data/databases/DBUniqueStatic.h"
#include "game/economy/quest/QuestManager.h"
#include "game/economy/time/TimeManager.h"

namespace game {

namespace {

constexpr float reachabilityInterval = 0.1f;
// How far the bar has come when the loading screen takes over.
constexpr float lastStepProgress = 0.3f;

// A missing node is no failure here, and is dealt with once every read of the step has succeeded.
void Absent() {}

void KeepOpen(const char* popup) {
    if (!UIPopupNavigation::CheckIsActive(popup)) UIPopupNavigation::Push(popup);
}

void Close(std::string_view popupName) {
    for (const Ref<UIPopup>& popup : std::vector(UIPopupNavigation::UIPopupList())) {
        if (popup && popup->ViewName == popupName) popup->Pop();
    }
}

// The last two steps can also be run from the lobby, where the boot has no screen.
void ShowProgress(float progress) {
    if (const auto screen = ApplicationInitializer::instance) screen->SetLoading(progress);
}

void ShowFailure(const char* reasonKey) {
    if (const auto screen = ApplicationInitializer::instance) return screen->ShowFailure(reasonKey);
    KeepOpen("NetworkFail");
}

}  // namespace

void NetworkManager::Step0() {
    Log::Info("Step0 시작");
    ForgetLastBoot();
    // A sign-in elsewhere, or its end, while the boot reads leaves this device nothing more to read.
    WatchSignIn();
    ApplicationInitializer::instance->EnableLoadingBar();

    DBIndex& index = *DBIndex::instance;
    index.InitDB("");
    DBRank::instance->InitDB("");
    DBCommonDynamic::instance->InitDB("");
    DBCommonStatic::instance->InitDB("");
    const std::string shard = "-" + DBIndex::GetOpenedDB();
    DBUniqueStatic::instance->InitDB(shard);
    DBUniqueDynamic::instance->InitDB(shard);

    AddTask(CloudFunction::DownloadDateData(StopBoot("BOOT_FailTime")));
    AddTask(index.DownloadVersionData(StopBoot("BOOT_FailVersion")));
    AddTask(index.UserIndex.DownloadData({}, StopBoot("BOOT_FailAccount"), Absent));
    // The record is read here only to judge the kept saves, and none of it is taken, so a failure is the server's.
    AddTask(LeftoverSaves::Settle(), false, {}, StopBoot("BOOT_FailNetwork"));
    ContinueWith(&NetworkManager::Step1);
}

void NetworkManager::Step1() {
    Log::Info("Step1 시작");
    DBIndex& index = *DBIndex::instance;
    if (!Util::IsVersion(index.VersionData.LatestVersion)) return ShowFailure("BOOT_FailVersion");
    ShowProgress(0.1f);
    if (!index.CheckVersion()) {
        Log::Info("버전 낮음 업데이트 필요");
        return ApplicationInitializer::instance->OpenPopupLowVersion();
    }

    // Not waited for: every later call is in line behind it, and a kept one would hold the boot until the network is
    // back.
    if (index.UserIndex.DBName.empty()) index.SignUp();
    AddTask(DBCommonDynamic::instance->BossData.DownloadData());
    AddTask(DBCommonDynamic::instance->MessageData.DownloadData());
    AddTask(DBCommonStatic::instance->DownloadMessageData());
    AddTask(DBCommonStatic::instance->RemoteBalanceData.DownloadData());
    ContinueWith(&NetworkManager::Step2);
}

void NetworkManager::Step2() {
    Log::Info("Step2 시작");
    ShowProgress(0.2f);
    SupportManager::instance->Init();

    DBUniqueStatic& own = *DBUniqueStatic::instance;
    const auto onFound = [] {
        DBUniqueStatic::instance->HasUserData = true;
        LeftoverSaves::NoteStoredLogin(UserDataManager::AuthUID, Player().LastLoginTimeStamp);
        QuestManager::instance->DownloadLocalData();
    };
    AddTask(own.UserData.DownloadData(onFound, StopBootReading(own.UserData, "BOOT_FailRecord"),
                                      [] { LeftoverSaves::NoteStoredLogin(UserDataManager::AuthUID, ""); }));
    AddTask(own.DownloadRewardData(false));
    AddTask(own.DownloadRewardData(true));
    AddTask(own.DownloadShopData());
    ContinueWith(&NetworkManager::Step3);
}

void NetworkManager::Step3() {
    Log::Info("Step3 시작");
    ShowProgress(lastStepProgress);
    if (Player().Banned) return KeepOpen("Ban");

    DBUniqueStatic& own = *DBUniqueStatic::instance;
    own.FillRewardData();
    own.FillPremiumRewardData();
    if (own.HasUserData) {
        TimeManager::instance->LoginUpdate();
    } else {
        AddTask(own.SignUp(), false, [] {
            DBUniqueStatic::instance->HasUserData = true;
            TimeManager::instance->LoginUpdate();
            QuestManager::instance->ResetQuest();
            Player().UploadData();
        });
    }
    RequestDailyRewardList();
    own.CheckMessageData();

    LoginSuccess = true;
    StopWatching();
    WatchSignIn();
    StartRoutine("CheckNetworkReachable", CheckNetworkReachable());
    EventManager::instance->SendAnalyticsEvent("ses_start");

    Player().StampLogin();
    Player().DeviceID = Device::Id();
    Player().UploadData(WhileAlive(this, [this] { WatchDeviceId(); }));
    LoadingManager::instance->MoveSceneMain(false, lastStepProgress, false);
}

void NetworkManager::ForgetLastBoot() {
    Clear();
    EventOnTaskDone.Unsubscribe(this);
    StopWatching();
    TimeManager::instance->Stop();
    bootFailure = nullptr;
    LoginSuccess = loggedOut = signedOut = false;
    DailyRewardDataList.clear();
    DailyRewardIndex = 0;
}

void NetworkManager::StopWatching() {
    StopRoutine("CheckNetworkReachable");
    cloud::Client::Current().signedInElsewhere.Unsubscribe(this);
    cloud::Client::Current().signedOut.Unsubscribe(this);
    deviceWatch.reset();
}

void NetworkManager::WatchSignIn() {
    cloud::Client& client = cloud::Client::Current();
    client.signedInElsewhere.Subscribe(this, [this] { LoggedInFromOtherDevice(); });
    client.signedOut.Subscribe(this, [this] { signedOut = true; });
}

// As a restart would, so that nothing of the ended sign-in is left in memory. What waits to be sent stays on the
// device for the account's next sign-in, which judges it.
void NetworkManager::SignInAgain() {
    LoginManager::OfferChoice();
    Application::StartAgain();
}

void NetworkManager::OpenPopupNetworkFail() {
    ShowFailure("BOOT_FailUnknown");
}

void NetworkManager::ContinueWith(void (NetworkManager::*step)()) {
    EventOnTaskDone.Subscribe(this, [this, step] {
        EventOnTaskDone.Unsubscribe(this);
        if (loggedOut) return KeepOpen("Logout");
        if (signedOut) return KeepOpen("SignedOut");
        if (bootFailure) return ShowFailure(std::exchange(bootFailure, nullptr));
        try {
            (this->*step)();
        } catch (const std::exception&) {
            ShowFailure("BOOT_FailUnknown");
            throw;
        }
    });
}

Callback NetworkManager::StopBoot(const char* reasonKey) {
    return WhileAlive(this, [this, reasonKey] {
        if (!bootFailure) bootFailure = reasonKey;
    });
}

Callback NetworkManager::StopBootReading(const NetworkData& record, const char* unreadableKey) {
    return WhileAlive(this, [this, &record, unreadableKey] {
        if (!bootFailure) bootFailure = record.ReadFailedOnNetwork ? "BOOT_FailNetwork" : unreadableKey;
    });
}

void NetworkManager::WatchDeviceId() {
    const cloud::Node node{DBInstance::Find(DBUniqueStatic::Name), DBUniqueStatic::PlayerPath() + "/DeviceID"};
    deviceWatch = cloud::Client::Current().database.Watch(node, [this](const std::string& json) {
        if (json != '"' + Device::Id() + '"') LoggedInFromOtherDevice();
    });
}

void NetworkManager::LoggedInFromOtherDevice() {
    // Or this device's record would go on replacing the newer one.
    DBInstance::CloseAll();
    loggedOut = true;
}

// A change of scene takes the popups with it, so they are opened for as long as their cause lasts.
Routine NetworkManager::CheckNetworkReachable() {
    while (true) {
        if (loggedOut) {
            KeepOpen("Logout");
        } else if (signedOut) {
            // Its way back would only reload the lobby of the ended sign-in.
            Close("NetworkFail");
            KeepOpen("SignedOut");
        } else if (!cloud::Client::IsReachable()) {
            KeepOpen("NetworkFail");
        }
        co_await Wait(reachabilityInterval, Timebase::Real);
    }
}

}  // namespace game
