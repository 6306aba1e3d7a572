/*
 * Works out which lobby buttons carry a badge. Quest, rank reward and mail are computed from the
 * player's data at each refresh, while shop and deck depend on a stored setting that
 * SendNoticeEvent raises and a click clears. RefreshButtonNotice redraws all five, and also runs
 * when the day changes.
 */
#include "game/lobby/inbox/ButtonNoticeManager.h"

#include "engine/device/Settings.h"
#include "game/app/ui/UIButton.h"
#include "game/data/Player.h"
#include "game/data/databases/DBUniqueStatic.h"
#include "game/data/tables/LocalDataBase.h"
#include "game/economy/time/TimeManager.h"

namespace game {
namespace {

constexpr const char* shopSetting = "buttonShop";
constexpr const char* deckSetting = "buttonDeck";

void SetBadge(Ref<UIButton> button, bool lit) {
    lit ? button->EnableNotice() : button->DisableNotice();
}

// The player's record may mark a box opened before its list has followed.
bool HasBoxToOpen(bool premium) {
    // A box counts when its level has been reached and neither its own flag nor the player's
    // record says it is opened.
    return std::ranges::any_of(DBUniqueStatic::instance->RewardBoxes(premium), [premium](const auto& box) {
        return box->Index <= Player().Level && !box->IsRewardBoxOpened &&
               !Player().HasOpenedRankBox(box->Index, premium);
    });
}

}  // namespace

REGISTER_COMPONENT(ButtonNoticeManager);

void ButtonNoticeManager::SendNoticeEvent(std::string_view noticeEvent) {
    // Stored before the refresh, so a notice sent while the lobby does not exist still lights its
    // badge later. Only the names held in shopSetting and deckSetting are read back.
    Settings::SetInt(noticeEvent, 1);
    RefreshButtonNotice();
}

void ButtonNoticeManager::RefreshButtonNotice() {
    // Callable from anywhere: without a manager, or before the opening tutorials are complete, the
    // badges are left as they are.
    if (!instance || !Player().TutorialData.CheckOpeningComplete()) return;
    SetBadge(instance->buttonQuest, CheckEnableNoticeQuest());
    SetBadge(instance->buttonRankReward, CheckEnableNoticeRankReward());
    SetBadge(instance->buttonShop, Settings::GetInt(shopSetting) == 1);
    SetBadge(instance->buttonDeck, Settings::GetInt(deckSetting) == 1);
    SetBadge(instance->buttonMail, CheckEnableNoticeMail());
}

bool ButtonNoticeManager::CheckEnableNoticeQuest() {
    return Player().QuestList.Find(&Quest::QuestStatus, QuestStatus::Done) != nullptr;
}

bool ButtonNoticeManager::CheckEnableNoticeRankReward() {
    // Premium boxes light the badge only for a Vip player, who alone has them counted.
    return HasBoxToOpen(false) || (Player().Vip && HasBoxToOpen(true));
}

bool ButtonNoticeManager::CheckEnableNoticeMail() {
    return std::ranges::any_of(LocalDataBase::instance->MailList, [](const auto& mail) { return !mail->Read; });
}

void ButtonNoticeManager::Bind(Binder& bind) {
    bind.Field("buttonQuest", buttonQuest);
    bind.Field("buttonRankReward", buttonRankReward);
    bind.Field("buttonShop", buttonShop);
    bind.Field("buttonDeck", buttonDeck);
    bind.Field("buttonMail", buttonMail);
}

void ButtonNoticeManager::OnFirstFrame() {
    AppendEvent(buttonShop, shopSetting);
    AppendEvent(buttonDeck, deckSetting);
    TimeManager::instance->EventOnDayPass.Subscribe(this, RefreshButtonNotice);
}

void ButtonNoticeManager::AppendEvent(Ref<UIButton> button, const char* noticeEvent) {
    const auto putOut = [button, noticeEvent] {
        // The setting is cleared along with the badge, or the next refresh would light it again.
        Settings::SetInt(noticeEvent, 0);
        button->DisableNotice();
    };
    button->OnClick.calls.push_back({"DisableNotice", this, putOut});
}

}  // namespace game
