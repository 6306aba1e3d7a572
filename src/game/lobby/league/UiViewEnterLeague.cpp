/*
 * Starts league and arena runs and keeps the arena's fee display up to date. StartLeague goes to
 * the tutorial, to the offer for players without wings, or to a run it has charged for. StartArena
 * sends a player who must pay to another view, and otherwise makes sure of a ticket before it
 * opens the arena.
 */
#include "game/lobby/league/UiViewEnterLeague.h"

#include "engine/ui/Text.h"
#include "game/app/loading/LoadingManager.h"
#include "game/app/ui/UIButton.h"
#include "game/battle/stage/flow/GameModeManager.h"
#include "game/battle/stage/flow/RunUnderWay.h"
#include "game/data/Player.h"
#include "game/data/UserDataManager.h"
#include "game/economy/grants/RewardOpenDataManager.h"
#include "game/economy/purchase/IAPManager.h"
#include "game/economy/quest/QuestManager.h"
#include "game/lobby/arena/UIPopupArenaReward.h"
#include "game/lobby/arena/UiViewArenaEnter.h"
#include "game/lobby/home/UiViewNormal.h"
#include "game/lobby/league/ButtonEnterLeague.h"

namespace game {
namespace {

constexpr int SpecialRunsFromMMR = 590;
constexpr float SpecialRunChance = 0.1f;
constexpr int ComingSoonClicks = 11;

// One draw settles both special kinds: 0.05 gives Tween, 0.15 gives Buff, and 0.2 or more gives
// Normal. Below 590 MMR the result is Normal whatever the draw.
GameMode DrawKindOfRun() {
    const float draw = Random::Value();
    if (Player().MMR < SpecialRunsFromMMR || draw >= 2 * SpecialRunChance) return GameMode::Normal;
    return draw < SpecialRunChance ? GameMode::Tween : GameMode::Buff;
}

// A held ticket or a count of zero entries each spare the player the fee.
bool MustPayForArena() {
    return !Player().ArenaData.HasArenaTicket && Player().ArenaData.ArenaEnterCount != 0;
}

}  // namespace

REGISTER_COMPONENT(UiViewEnterLeague);

void UiViewEnterLeague::Bind(Binder& bind) {
    UIView::Bind(bind);
    bind.Field("buttonEnterLeagueArray", buttonEnterLeagueArray);
    bind.Required("comingSoonReward", comingSoonReward);
    bind.Field("text_ArenaCrystalFee", text_ArenaCrystalFee);
    bind.Field("panelArenaFee", panelArenaFee);
    bind.Field("panelFreeArenaEnter", panelFreeArenaEnter);
    bind.Field("buttonStartArena", buttonStartArena);
    bind.Action("StartNormalLeague", &UiViewEnterLeague::StartNormalLeague);
    bind.Action("StartTweenMode", [this] { StartLeague(GameMode::Tween); });
    bind.Action("StartBuffMode", [this] { StartLeague(GameMode::Buff); });
    bind.Action("StartArena", &UiViewEnterLeague::StartArena);
    bind.Action("OnClickButtonArenaReward", UIPopupArenaReward::Open);
    bind.Action("ClickComingSoon", &UiViewEnterLeague::ClickComingSoon);
}

void UiViewEnterLeague::OnFirstFrame() {
    RewardOpenDataManager::instance->RedrawWhenPaid(this);
}

void UiViewEnterLeague::EnableCanvas() {
    UIView::EnableCanvas();
    UpdateContent();
}

void UiViewEnterLeague::UpdateContent() {
    const ArenaData& arena = Player().ArenaData;
    const int fee = UiViewArenaEnter::GetArenaFee();
    panelFreeArenaEnter->SetActive(arena.ArenaEnterCount == 0);
    buttonStartArena->SetEnabled(arena.HasArenaTicket || Player().Crystal >= fee);
    // With a ticket in hand after an earlier entry, neither the fee panel nor the free one shows.
    panelArenaFee->SetActive(MustPayForArena());
    text_ArenaCrystalFee->text = std::to_string(fee);
}

void UiViewEnterLeague::StartLeague(GameMode mode) {
    // The tutorial keeps this mode; a charged run replaces it below with the drawn one.
    GameModeManager::instance->gameMode = mode;
    // Leaves before the wing check, so the tutorial can be played with no wings and costs none.
    if (Player().TutorialData.Tutorial1_2 == TutorialStatus::Progress)
        return LoadingManager::instance->MoveSceneTutorialGameScene();
    if (Player().Wing < 1) return Push("NoWing");

    // The top bar may not exist, and the wing is spent either way.
    if (const auto topBar = UiViewNormal::instance) topBar->WingSpend();
    UserDataManager::instance->DecreaseWing(1);
    GameModeManager::instance->gameMode = DrawKindOfRun();
    RunUnderWay::Start(GameModeManager::instance->gameMode);
    LoadingManager::instance->MoveSceneNormalGameScene();
    QuestManager::SendQuestEvent(QuestEventPoint::GameStart);
}

void UiViewEnterLeague::StartArena() {
    if (MustPayForArena()) return Push("ArenaEnter");
    // A ticket held past midnight is played first, and the day's free one waits.
    if (!Player().ArenaData.HasArenaTicket) {
        // Reached only with a count of zero, so this makes it 1 and the next entry without a
        // ticket has to be paid for.
        ++Player().ArenaData.ArenaEnterCount;
        UiViewArenaEnter::BuyArenaTicket();
    }
    // This view is closed first, so the arena takes its place instead of opening on top of it.
    Pop();
    Push("Arena");
}

void UiViewEnterLeague::FlipToFrontExcept(const ButtonEnterLeague* button) {
    for (const Ref<ButtonEnterLeague>& card : buttonEnterLeagueArray) {
        // Compares addresses, so the card that asked keeps its back showing.
        if (card.Get() != button) card->FlipToFront();
    }
}

void UiViewEnterLeague::ClickComingSoon() {
    // Only the eleventh click goes on. Later ones push the count past it, so they do not start a
    // second grant while the first is pending.
    if (Player().ComingSoonPaid || ++comingSoonClickCount != ComingSoonClicks) return;
    const auto onGranted = [] { Player().ComingSoonPaid = true; };
    // Sets the count back to 10, so a single further click reaches 11 and tries again. The
    // callback touches the view, hence the guard on its lifetime; onGranted touches only the
    // player.
    const auto allowRetry = WhileAlive(this, [this] { comingSoonClickCount = ComingSoonClicks - 1; });
    IAPManager::instance->TryPurchase(comingSoonReward, onGranted, allowRetry);
}

}  // namespace game
