/*
 * Keeps the signed-in player's own records: the account, two lists of rank boxes and the shop
 * counts. InitDB points them at the account's paths, so AuthUID must be set first. The downloads
 * then note which lists were really read, and those notes decide whether FillBoxes, SignUp and
 * UploadShopData may write, so a failed read cannot overwrite stored data with an empty list.
 * CheckMessageData gathers messages from the shared databases and the player's record, and marks
 * those not to be shown as read.
 */
#include "game/data/databases/DBUniqueStatic.h"

#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "game/app/analytics/EventManager.h"
#include "game/app/boot/BootOptions.h"
#include "game/app/network/NetworkManager.h"
#include "game/app/text/LocalizationManager.h"
#include "game/data/UserDataManager.h"
#include "game/data/Util.h"
#include "game/data/databases/DBCommonDynamic.h"
#include "game/data/databases/DBCommonStatic.h"
#include "game/data/player/UserDataMin.h"
#include "game/data/tables/LocalDataBase.h"
#include "game/economy/ranks/RankDataManager.h"

namespace game {

void DBUniqueStatic::FillBoxes(bool premium) {
    // Without a successful read the list in memory may be empty though the stored one is not, and
    // filling it would close boxes already opened.
    if (!isRewardDataRead[premium]) return;
    NetworkDataList<RewardData>& boxes = RewardBoxes(premium);
    const std::string_view listName = premium ? "PremiumRewardDataList" : "RewardDataList";
    bool changed = false;
    for (const SORankData& rank : RankDataManager::instance->RankDataList) {
        const auto ofRank = [&](const auto& box) { return box->Index == rank.Rank; };
        if (std::ranges::count_if(boxes, ofRank) > 1) {
            Log::Error(
                "{} 같은 Index({}) 여러개가 발견되어 받은 보상 중 첫번째만 남기고 나머지 삭제, 받은 보상이 없으면 다 "
                "삭제",
                listName, rank.Rank);
            const auto opened =
                std::ranges::find_if(boxes, [&](const auto& box) { return ofRank(box) && box->IsRewardBoxOpened; });
            // Copies the element itself, since the erasing below shifts the list and would spoil
            // the iterator. For a closed box and two opened ones, the first opened one stays; with
            // none opened, kept is null and all of the rank's boxes go.
            const auto kept = opened == boxes.end() ? nullptr : *opened;
            std::erase_if(boxes, [&](const auto& box) { return ofRank(box) && box != kept; });
            changed = true;
        }
        // Also catches a rank whose duplicates were all just removed, so each rank has exactly one
        // box from here on and the search below always finds it.
        if (std::ranges::none_of(boxes, ofRank)) {
            boxes.AddItem({rank.Rank, false});
            changed = true;
        }
        // The record holds the mark that was saved with the grant; the list may not have followed.
        const auto box = std::ranges::find_if(boxes, ofRank);
        // Works in one direction only: a box that is open in the list but not in the record stays
        // open.
        if (UserData.HasOpenedRankBox(rank.Rank, premium) && !(*box)->IsRewardBoxOpened) {
            (*box)->IsRewardBoxOpened = true;
            changed = true;
        }
    }
    // One upload covers all ranks, and a list that was already in order is not written.
    if (changed) boxes.UploadData();
}

namespace {

constexpr const char* tutorialEndMail = "common-static-mail-tutorialEnd";

bool HasRead(const UserData& player, const std::string& id) {
    return std::ranges::find(player.ReadMessage, id) != player.ReadMessage.end();
}

// A message whose dates cannot be read is never shown.
bool IsCurrent(const MessageNetworkData& message) {
    const auto start = Util::ParseDate(message.StartDate);
    const auto end = Util::ParseDate(message.EndDate);
    const DateTime now = Util::GetCurrentDateTime();
    // Both dates are tested for presence before they are dereferenced. The limits themselves are
    // outside the period.
    return start && end && *start < now && now < *end;
}

bool IsForOtherRegion(IconType type, Region region) {
    // Other icon types belong to no region and give false; Donation1 is foreign to everyone
    // outside Red.
    return (type == IconType::Donation1 && region != Region::Red) ||
           (type == IconType::Donation2 && region != Region::Blue) ||
           (type == IconType::Donation3 && region != Region::Green);
}

}  // namespace

REGISTER_COMPONENT(DBUniqueStatic);

std::string DBUniqueStatic::PlayerPath() {
    return "/UserData/" + UserDataManager::AuthUID;
}

void DBUniqueStatic::OnCreated() {
    UserData = UserData::NewPlayer("No Name");
}

void DBUniqueStatic::InitDB(const std::string& suffix) {
    RewardDataList = {Name, "/NewReward/RewardData/" + UserDataManager::AuthUID};
    PremiumRewardDataList = {Name, "/NewReward/PremiumRewardData/" + UserDataManager::AuthUID};
    // Nothing of an account that was signed in before may reach this one.
    HasUserData = false;
    // Clears both flags, the free list's at index false and the premium one's at index true, so
    // neither is written before it is read for this account.
    isRewardDataRead = {};
    isShopDataRead = false;
    UserData = UserData::NewPlayer("No Name");
    UserShopData = {};
    UserShopData.SetPlace(Name, "/ShopData/" + UserDataManager::AuthUID);
    DBInstance::InitDB(suffix);
}

Task DBUniqueStatic::SignUp() {
    UserData = UserData::NewPlayer(Localize("COMMANDER"));
    if (BootOptions::skipTutorial) {
        UserData.TutorialData.CompleteAll();
        Settings::SetInt("DailyRewardPopup", 1);
    }
    for (const bool premium : {false, true}) {
        if (isRewardDataRead[premium]) RewardBoxes(premium).UploadData();
    }
    // Rolling the offers leaves saving to the caller, so it comes after the new record is made and
    // before the upload at the end.
    UserDataManager::instance->RandomDailyShopItem();
    UploadShopData();
    EventManager::instance->SendAnalyticsEvent(
        "ses_first", {LocalDataBase::Version, std::string(EnumName(Device::Language())), UserData::Platform});
    return UserData.UploadData();
}

Task DBUniqueStatic::DownloadUserDataMin(const std::string& id,
                                         std::function<void(const UserDataMin&)> actionOnSuccess) {
    // Shared with the callback, because the answer may come after this method has returned.
    const auto summary = std::make_shared<UserDataMin>();
    return summary->DownloadDataOf(id, [summary, actionOnSuccess] { actionOnSuccess(*summary); });
}

Task DBUniqueStatic::DownloadUserData() {
    const Task task;
    const auto older = std::make_shared<game::UserData>();
    older->SetPlace(Name, "/User/" + UserDataManager::AuthUID);
    const auto adopt = [task](const game::UserData& record) {
        // Read anew at the present place, so that it and its quests are saved there from now on.
        instance->UserData = UserData::NewPlayer(record.NickName);
        instance->UserData.ReadJSON(record.ToJSON());
        task.Complete(true);
    };
    // Finding nothing at the older place also completes with true, with a new player adopted; only
    // a failed read completes with false and leaves UserData as it was.
    older->DownloadData([older, adopt] { adopt(*older); }, [task] { task.Complete(false); },
                        [adopt] { adopt(UserData::NewPlayer(Localize("COMMANDER"))); });
    return task;
}

void DBUniqueStatic::DownloadUserDat2() {
    NetworkManager::instance->Step2();
}

void DBUniqueStatic::CheckMessageData() {
    auto& notices = LocalDataBase::instance->NoticeList;
    auto& mails = LocalDataBase::instance->MailList;
    notices.clear();
    mails.clear();
    for (const MessageData* shared :
         {&DBCommonStatic::instance->MessageData, &DBCommonDynamic::instance->MessageData}) {
        notices.insert(notices.end(), shared->Notice.begin(), shared->Notice.end());
        mails.insert(mails.end(), shared->Mail.begin(), shared->Mail.end());
    }
    mails.insert(mails.end(), UserData.MessageData.Mail.begin(), UserData.MessageData.Mail.end());

    for (const auto& notice : notices) {
        if (HasRead(UserData, notice->Id) || !IsCurrent(*notice)) notice->Read = true;
    }
    for (const auto& mail : mails) {
        if (HasRead(UserData, mail->Id) || IsForOtherRegion(mail->IconType, UserData.Region)) mail->Read = true;
        if (mail->IconType == IconType::TutorialEnd) {
            // Assigns rather than only setting, so it overrides the result above: this mail stays
            // hidden until the tutorial is complete, and is looked up by the fixed id instead of
            // its own.
            mail->Read = !UserData.TutorialData.CheckTutorialComplete() || HasRead(UserData, tutorialEndMail);
        }
        // Comes last, so that the assignment for the tutorial mail cannot bring back one that is
        // out of date.
        if (!IsCurrent(*mail)) mail->Read = true;
    }
}

Task DBUniqueStatic::DownloadRewardData(bool premium) {
    // Reset first, so that a repeated read that fails does not leave the mark of an earlier one.
    isRewardDataRead[premium] = false;
    const auto read = [this, premium] { isRewardDataRead[premium] = true; };
    const auto unread = [premium] {
        Log::Error("{} cannot be read; the boot goes on without it",
                   premium ? "PremiumRewardDataList" : "RewardDataList");
    };
    // A list that does not exist yet counts as read too, so a new account's boxes can be filled
    // and saved. FillBoxes does nothing until this has finished.
    return RewardBoxes(premium).DownloadData(WhileAlive(this, read), unread, WhileAlive(this, read));
}

Task DBUniqueStatic::DownloadShopData() {
    const auto read = WhileAlive(this, [this] { isShopDataRead = true; });
    return UserShopData.DownloadData(
        read, [] { Log::Error("ShopData cannot be read; it is counted in memory only"); }, read);
}

void DBUniqueStatic::UploadShopData() {
    // After a failed read the counts in memory did not start from the stored ones, so they are not
    // written over them.
    if (isShopDataRead) UserShopData.UploadData();
}

void DBUniqueStatic::FillRewardData() {
    FillBoxes(false);
}

void DBUniqueStatic::FillPremiumRewardData() {
    FillBoxes(true);
}

}  // namespace game
