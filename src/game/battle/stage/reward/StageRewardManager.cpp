#include "game/battle/stage/reward/StageRewardManager.h"

#include <algorithm>
#include <sstream>

#include "engine/content/Content.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "game/app/loading/LoadingManager.h"
#include "game/app/network/ServerRequest.h"
#include "game/battle/hud/UIAnimationBase.h"
#include "game/data/Player.h"
#include "game/data/UserDataManager.h"
#include "game/data/Util.h"
#include "game/data/databases/DBRank.h"
#include "game/economy/purchase/IAPManager.h"
#include "game/lobby/home/UiViewNormal.h"
#include "rules/RunRewards.h"

namespace game {

REGISTER_COMPONENT(StageRewardManager);

namespace {

// Adds won medals to the region's score, once for each report.
class MedalRequest : public ServerRequest {
public:
    explicit MedalRequest(MedalReport report) : report(std::move(report)) {}

    // A report refused for good is settled as an answered one, since sending it again changes nothing.
    void SendRequest(const std::function<void()>& onAnswer, const std::function<void()>& onFail) const {
        Send(
            "/api/v1/trophy/set", Failure::Silent, [onAnswer](const std::string&) { onAnswer(); },
            [onFail](const std::string& error) {
                Log::Error("메달 갱신 요청 오류 {}", error);
                onFail();
            },
            report.Id,
            [onAnswer, count = report.Count](const std::string& error) {
                Log::Error("the region refused a report of {} medals for good, and it is set aside: {}", count, error);
                onAnswer();
            });
    }

private:
    void List(Fields& field) override {
        ListPlayerId(field);
        field.Constant("regionId", static_cast<int>(Player().Region));
        field("count", report.Count);
    }

    MedalReport report;
};

// At least one, so that medals always leave in reports, whatever the tables pay.
int MostMedalsOfARun() {
    static const int most = std::max(1, rules::MostMedalsOfARun(Content::Root()));
    return most;
}

void ForgetOwed(const std::string& product) {
    std::vector<std::string>& owed = Player().OwedRunItems;
    if (const auto found = std::ranges::find(owed, product); found != owed.end()) owed.erase(found);
}

// Where an older game kept the owed run items on the device: product ids, each followed by a space.
std::string OwedSetting() {
    return "OwedRunItems/" + UserDataManager::AuthUID;
}

}  // namespace

void StageRewardManager::Pay() {
    UserData& player = Player();
    const RunReward reward = std::exchange(player.KeptRunReward, {});
    player.SetUserMMR(player.MMR + reward.LevelExp);
    UserDataManager::instance->CheckLevelUp();
    player.CardReward += reward.CardReward;
    player.PremiumCardReward += reward.PremiumCardReward;
    player.Medal += reward.Medal;
    player.UnreportedMedals += reward.Medal;
    player.Coin += reward.Gold;
    StartMedalReport();
    SaveThenReport();
    DBRank::instance->UploadRankData();
}

bool StageRewardManager::StartMedalReport() {
    UserData& player = Player();
    // The region takes no more in one report than a run pays, so one that an older game made of more was never counted.
    if (player.MedalReport.Count > MostMedalsOfARun()) player.MedalReport = {};
    if (!player.MedalReport.IsEmpty() || player.UnreportedMedals <= 0) return false;
    player.MedalReport.Count = std::min(player.UnreportedMedals, MostMedalsOfARun());
    player.MedalReport.Id = fmt::format("{}-{}-{}-{}", Device::Id(), Util::TimeStampText(Util::GetCurrentTimeStamp()),
                                        player.Medal, player.UnreportedMedals);
    return true;
}

void StageRewardManager::SaveThenReport() {
    ++unstoredPayments;
    Player().UploadData(WhileAlive(this,
                                   [this] {
                                       --unstoredPayments;
                                       ReportMedals();
                                   }),
                        WhileAlive(this, [this] { --unstoredPayments; }));
}

void StageRewardManager::ReportMedals() {
    if (unstoredPayments > 0 || isReporting) return;
    // Medals that an older game left without a report.
    if (StartMedalReport()) return SaveThenReport();
    const MedalReport report = Player().MedalReport;
    if (report.IsEmpty()) return;
    isReporting = true;
    MedalRequest(report).SendRequest(WhileAlive(this,
                                                [this, report] {
                                                    isReporting = false;
                                                    UserData& player = Player();
                                                    if (player.MedalReport.Id != report.Id) return;
                                                    player.MedalReport = {};
                                                    player.UnreportedMedals =
                                                        std::max(0, player.UnreportedMedals - report.Count);
                                                    StartMedalReport();
                                                    SaveThenReport();
                                                }),
                                     WhileAlive(this, [this] { isReporting = false; }));
}

void StageRewardManager::SetReward(StageReward reward) {
    reward.RollExp();
    inGameReward = std::move(reward);
    UIAnimationBase::instance->SetRewardUI(*inGameReward);
}

void StageRewardManager::KeepReward() {
    Keep();
    Player().UploadData();
}

void StageRewardManager::Keep() {
    UserData& player = Player();
    const auto row = std::exchange(inGameReward, std::nullopt);
    if (!row) return;
    player.KeptRunReward += *row;
    // In front, where it is the next to be asked for.
    if (row->item) player.OwedRunItems.insert(player.OwedRunItems.begin(), row->item->ProductID);
}

bool StageRewardManager::PayInGameReward() {
    if (inGameReward) KeepReward();
    return PayOwedItem([] { LoadingManager::instance->MoveSceneMain(); });
}

bool StageRewardManager::PayOwedItem(const std::function<void()>& onFail) {
    std::vector<std::string>& owed = Player().OwedRunItems;
    const auto payable = std::ranges::find_if(owed, [](const std::string& product) {
        if (SOItem::Find(product)) return true;
        Log::Error("the run item '{}' is not in the catalogue, and is dropped", product);
        return false;
    });
    if (payable != owed.begin()) {
        owed.erase(owed.begin(), payable);
        Player().UploadData();
    }
    if (owed.empty() || std::exchange(isAsking, true)) return false;
    // The item leaves the queue in the save that stores it.
    const std::string product = owed.front();
    IAPManager::instance->SendPurchaseRequest(
        SOItem::Find(product)->AsGift(),
        [this, product] {
            isAsking = false;
            ForgetOwed(product);
        },
        [this, onFail] {
            isAsking = false;
            if (onFail) onFail();
        },
        {},
        [this, product, onFail] {
            isAsking = false;
            Log::Error("the game server refused the run item '{}' for good, and it is dropped", product);
            ForgetOwed(product);
            Player().UploadData();
            // The lobby pays what waited for it.
            onFail ? onFail() : PayReward();
        });
    return true;
}

void StageRewardManager::AdoptOwedSetting() {
    if (std::exchange(hasAdoptedSetting, true) || !Settings::Has(OwedSetting())) return;
    UserData& player = Player();
    // The record says so by a save that was stored though this device never heard its answer.
    if (std::ranges::find(player.OwedItemsAdoptedFrom, Device::Id()) != player.OwedItemsAdoptedFrom.end()) {
        return Settings::Delete(OwedSetting());
    }
    std::istringstream owed(Settings::GetString(OwedSetting()));
    for (std::string product; owed >> product;) player.OwedRunItems.push_back(product);
    player.OwedItemsAdoptedFrom.push_back(Device::Id());
    player.UploadData([setting = OwedSetting()] { Settings::Delete(setting); });
}

void StageRewardManager::PayReward() {
    // A run left before its end pays for the round it reached, but not its item.
    if (inGameReward) {
        inGameReward->item.reset();
        Keep();
    }
    AdoptOwedSetting();
    PayOwedItem();
    // After its items are rolled, on the level that the run reached, as they are when they open before the lobby.
    if (!isAsking && Player().OwedRunItems.empty() && !Player().KeptRunReward.IsEmpty()) Pay();
    ReportMedals();
    if (const auto topBar = UiViewNormal::instance) topBar->UpdateContent();
}

}  // namespace game
