/*
 * Draws the home screen from the player's record and decides in what order messages and offers
 * come up on entry. OnCreated notes how each place on the stage rests; OnFirstFrame then
 * subscribes to events, refreshes through UpdateContent, schedules the greeting and resumes a
 * tutorial. UpdateContent also settles a finished or interrupted run, so it does more than redraw.
 * The greeted flag keeps a calendar that arrives late from jumping ahead of the greeting. Each box
 * button hands its gauge and the matching field of the record to OpenGauge.
 */
#include "game/lobby/home/UiViewMain.h"

#include "engine/device/Settings.h"
#include "game/app/loading/LoadingManager.h"
#include "game/app/network/LeftoverSaves.h"
#include "game/app/network/NetworkManager.h"
#include "game/app/text/Format.h"
#include "game/app/text/LocalizationManager.h"
#include "game/app/ui/ToastManager.h"
#include "game/app/ui/UIPopup.h"
#include "game/battle/stage/flow/RunUnderWay.h"
#include "game/battle/stage/reward/StageRewardManager.h"
#include "game/data/Player.h"
#include "game/data/UserDataManager.h"
#include "game/data/tables/LocalDataBase.h"
#include "game/economy/purchase/IAPManager.h"
#include "game/economy/ranks/RankDataManager.h"
#include "game/lobby/deck/ButtonPreset.h"
#include "game/lobby/emblem/EmblemItem.h"
#include "game/lobby/home/CardRewardGauge.h"
#include "game/lobby/home/IconBurst.h"
#include "game/lobby/inbox/ButtonNoticeManager.h"
#include "game/lobby/rewards/attendance/UIPopupDailyReward.h"

namespace game {
namespace {

// By then the loading screen has let the lobby through.
constexpr float GreetingDelay = 2;

void Toast(std::string_view key) {
    ToastManager::PrintToast(Localize(key));
}

// What a run that was cut short cost. Its entry is spent; it earned nothing unless the lobby is about to pay the round
// it last fought, which it holds only when the run was left without a restart. A boss run pays at its clear alone.
const char* CutShortCost(GameMode mode, bool paysRoundReached) {
    // A boss run ignores the flag. Arena has its own pair of texts, and any other mode falls to
    // the wing pair: an arena run with a reward still held gives TOAST_CutShortArenaPaid.
    switch (mode) {
        case GameMode::Boss: return "TOAST_CutShortBoss";
        case GameMode::Arena: return paysRoundReached ? "TOAST_CutShortArenaPaid" : "TOAST_CutShortArena";
        default: return paysRoundReached ? "TOAST_CutShortWingPaid" : "TOAST_CutShortWing";
    }
}

}  // namespace

REGISTER_COMPONENT(UiViewMain);

void UiViewMain::UpdateEvent() {
    if (!Player().TutorialData.CheckOpeningComplete() || !UIPopupDailyReward::OffersToday()) return;
    // Zero means not yet offered. The flag is set before the popup opens, so later calls return
    // here for as long as it stays set.
    if (Settings::GetInt("DailyRewardPopup") != 0) return;
    Settings::SetInt("DailyRewardPopup", 1);
    UIPopupDailyReward::Open();
}

void UiViewMain::Bind(Binder& bind) {
    UIView::Bind(bind);
    bind.Field("TextPWorldProgressStatus", TextPWorldProgressStatus);
    bind.Field("withBossTicket", withBossTicket);
    bind.Field("withoutBossTicket", withoutBossTicket);
    bind.Field("textPKingHeadBuff", textPKingHeadBuff);
    bind.Field("emblemItem", emblemItem);
    bind.Field("imageRank", imageRank);
    bind.Field("textNickName", textNickName);
    bind.Field("textLevel", textLevel);
    bind.Field("textPGaugeRank", textPGaugeRank);
    bind.Field("imageGaugeRank", imageGaugeRank);
    bind.Field("buttonCardReward", buttonCardReward);
    bind.Field("buttonPremiumCardReward", buttonPremiumCardReward);
    bind.Field("buttonSpecialCardReward", buttonSpecialCardReward);
    bind.Field("specialCardRewardParticleParent", specialCardRewardParticleParent);
    bind.Field("imageLock", imageLock);
    bind.Field("panelRoyalTimer", panelRoyalTimer);
    bind.Field("TextPRoyalDueDate", TextPRoyalDueDate);
    bind.Field("btnPreset", btnPreset);
    bind.Field("transformPresetModelPosition", transformPresetModelPosition);
    bind.Required("TeamColor", TeamColor);

    // The gauge is dereferenced at the click, not while binding. The member pointer tells
    // OpenGauge which points to check and to take.
    bind.Action("OpenCardReward", [this] { OpenGauge(*buttonCardReward, &UserData::CardReward); });
    bind.Action("OpenPremiumCardReward", [this] {
        // The pass is checked before the points, so a player without it gets the message even when
        // the gauge is full.
        if (!Player().Royal) return Toast("SCENE_MAIN_RoyalOnly");
        OpenGauge(*buttonPremiumCardReward, &UserData::PremiumCardReward);
    });
    bind.Action("OpenSpecialCardReward", [this] { OpenGauge(*buttonSpecialCardReward, &UserData::SpecialCardReward); });
    bind.Action("ClickButtonNormalLeague", [this] { Push("EnterLeague"); });
    bind.Action("ClickButtonBossLeague", [this] { Push("BossLeague"); });
    bind.Action("ClickButtonFakeNormalLeague", [] { Toast("TOASTMSG_012"); });
    bind.Action("ClickButtonFakeBossLeague", [] { Toast("TOASTMSG_011"); });
    bind.Action("OpenRewardProb", [] { UIPopupNavigation::Push("BoxProb"); });
    bind.Action("OpenDebug", [this] { Push("Debug"); });
}

void UiViewMain::OnCreated() {
    UIView::OnCreated();
    // UpdateEvent is static, so this hook holds no pointer to the view.
    UIViewNavigation::onLastViewClosed = UpdateEvent;
    // The rotation is read before any drag can change it, and ResetPresetModelRotation turns back
    // to it. The animator stays null until a model is placed, which is how PlacedModel recognises
    // an empty place.
    for (const Ref<Object>& anchor : transformPresetModelPosition)
        presetModels.push_back({anchor, anchor->LocalRotation(), nullptr, {}});
}

void UiViewMain::OnFirstFrame() {
    // Subscribing comes before UpdateContent, so a gain raised while that pays a reward is still
    // animated.
    UserDataManager::instance->EventOnSpecialCardRewardGain.Subscribe(this, [this](int from, int to) {
        PlaySpecialCardReward();
        PlayIncreaseSpecialCardRewardTextAnimation(from, to);
    });
    NetworkManager::instance->EventOnDailyRewardList.Subscribe(this, [this] { OfferLateCalendar(); });
    UpdateContent();
    CallLater(GreetingDelay, [this] {
        // With a notice to show, greeted stays false until the toast has had its time, which also
        // holds back OfferLateCalendar.
        if (!LeftoverSaves::TakeDroppedNotice()) return Greet();
        // The calendar and the other offers wait until the word has been read, as they would cover it.
        Toast("TOAST_SavesReplaced");
        CallLater(ToastManager::ShowingTime(), [this] { Greet(); });
    });
    ResumeTutorial();
}

void UiViewMain::Greet() {
    // Set before the offer, because from here on a calendar list that arrives later may be offered
    // by OfferLateCalendar.
    greeted = true;
    UpdateEvent();
}

void UiViewMain::OfferLateCalendar() {
    // When something covers the screen the offer is skipped, not queued. Closing the last view
    // calls UpdateEvent again through the hook set in OnCreated.
    const bool covered = LoadingManager::instance->IsLoading() || !UIViewNavigation::UIViewStack().empty() ||
                         UIPopupNavigation::CheckHasPopup();
    if (greeted && !covered) UpdateEvent();
}

void UiViewMain::Update() {
    // RefreshGauges shows this panel only while the royal pass runs, so the countdown stops being
    // polled once the pass has ended.
    if (panelRoyalTimer->IsActive()) UpdateRoyalDueDate();
}

void UiViewMain::ResumeTutorial() {
    const TutorialData& tutorials = Player().TutorialData;
    // The order is the priority, as only the first tutorial in progress is pushed: with both 4_1
    // and 3_1 under way, 4_1 wins. Tutorial1_2 is absent because it starts by loading a scene, not
    // a popup.
    const std::pair<TutorialStatus, const char*> resumable[] = {
        {tutorials.Tutorial1_1, "Tutorial1_1"}, {tutorials.Tutorial1_3, "Tutorial1_3"},
        {tutorials.Tutorial2_1, "Tutorial2_1"}, {tutorials.Tutorial4_1, "Tutorial4_1"},
        {tutorials.Tutorial3_1, "Tutorial3_1"},
    };
    for (const auto& [status, popup] : resumable) {
        if (status != TutorialStatus::Progress) continue;
        UIPopupNavigation::Push(popup);
        return;
    }
}

void UiViewMain::UpdateContent() {
    ShowBossTicket(Player().HasBossTicket);
    // Must come before PayReward, since it looks at inGameReward to tell whether a round is about
    // to be paid.
    ReportInterruptedRun();
    StageRewardManager::instance->PayReward();
    IAPManager::instance->AskForWatchedVideos();
    // The refreshes from here on follow PayReward, so they read the record as the payment left it.
    RefreshEmblem();
    textNickName->text = Player().NickName;
    RefreshRank();
    RefreshGauges();
    RefreshPresetModel(Player().PresetIndex);
    ButtonNoticeManager::RefreshButtonNotice();
}

void UiViewMain::ShowBossTicket(bool held) {
    for (const Ref<Object>& part : withBossTicket) part->SetActive(held);
    for (const Ref<Object>& part : withoutBossTicket) part->SetActive(!held);
    RefreshKingHeadBuff();
}

void UiViewMain::RefreshKingHeadBuff() {
    // The result is a multiplier, so 1.125 is shown as a buff of 12.5 percent.
    const double percent = (Player().GetKingHeadBuffResult() - 1.0) * 100;
    textPKingHeadBuff->text = Localize("SCENE_MAIN_KingHeadBuffDesc", Format::Fixed(percent, 3));
}

void UiViewMain::ReportInterruptedRun() {
    const std::optional<GameMode> mode = RunUnderWay::TakeCutShort();
    if (!mode) return;
    // Chosen now and not inside the delayed call, because the reward will no longer be waiting by
    // the time the toast appears. The pointer may be kept that long, as it points to a string
    // literal.
    const char* cost = CutShortCost(*mode, StageRewardManager::instance->inGameReward.has_value());
    CallLater(GreetingDelay, [cost] { ToastManager::PrintToast(Localize("TOASTMSG_005") + '\n' + Localize(cost)); });
}

void UiViewMain::RefreshEmblem() {
    emblemItem->SetEmblem(Player().EmblemData);
}

void UiViewMain::RefreshRank() {
    const UserData& player = Player();
    const RankDataManager& ranks = *RankDataManager::instance;
    const bool atTop = player.CheckMaxLevel();
    imageRank->sprite = LocalDataBase::instance->GetUserTierSprite(player.Level);
    textLevel->text = Localize("SCENE_MAIN_Level", player.Level);
    textPGaugeRank->text = ranks.GetExpText();
    // At the top level the bar is simply full, whatever share the experience would give.
    imageGaugeRank->fillAmount = atTop ? 1 : ranks.GetExpFillAmount();
}

}  // namespace game
