/*
 * Turns a grant into two parallel lists, screens to play one by one and tiles for the summary, and
 * walks through them with a small state machine. UpdateContent builds both lists before the first
 * frame, whose handler makes the first call to MoveNextStep; each later call moves the show on by
 * one stage. Close ends it by fading the popup out and having RewardOpenDataManager count the
 * gains into the wallet, or by leaving for the main scene when a battle stage exists.
 */
#include "game/economy/opening/UiViewRewardOpen.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "game/app/loading/LoadingManager.h"
#include "game/app/sound/SoundManager.h"
#include "game/battle/stage/flow/StageManager.h"
#include "game/data/Player.h"
#include "game/data/tables/LocalDataBase.h"
#include "game/economy/grants/RewardOpenDataManager.h"
#include "game/economy/opening/RewardBox.h"
#include "game/economy/opening/RewardEffects.h"
#include "game/economy/opening/steps/RewardItemAnimationCard.h"
#include "game/economy/opening/steps/SimpleSteps.h"
#include "game/economy/opening/tiles/RewardTiles.h"
#include "game/lobby/home/UiViewMain.h"

namespace game {
namespace {

constexpr float TileInterval = 0.1f;

}  // namespace

REGISTER_COMPONENT(UiViewRewardOpen);

void UiViewRewardOpen::Kind::Bind(Binder& bind) {
    bind.Required("step", step);
    bind.Required("tile", tile);
}

void UiViewRewardOpen::GridRow::Bind(Binder& bind) {
    bind.Field("upTo", upTo);
    bind.Required("spacing", spacing);
    bind.Required("columns", columns);
    bind.Field("tileScale", tileScale);
    bind.Required("gridY", gridY);
}

void UiViewRewardOpen::Bind(Binder& bind) {
    UIPopup::Bind(bind);
    bind.Field("canvasStep1BoxOpen", canvasStep1BoxOpen);
    bind.Field("canvasStep2ItemOpen", canvasStep2ItemOpen);
    bind.Field("canvasStep3Result", canvasStep3Result);
    bind.Field("gridLayoutGroup", gridLayoutGroup);
    bind.Field("btnClose", btnClose);
    bind.Field("imageFade", imageFade);
    bind.Required("wing", wing);
    bind.Required("coin", coin);
    bind.Required("crystal", crystal);
    bind.Required("specialCardReward", specialCardReward);
    bind.Required("vip", vip);
    bind.Required("royal", royal);
    bind.Required("card", card);
    bind.Required("legendCard", legendCard);
    bind.Required("gridRows", gridRows);
    bind.Action("MoveNextStep", &UiViewRewardOpen::MoveNextStep);
    bind.Action("FadeWhite", &UiViewRewardOpen::FadeWhite);
}

// Builds the screen and the tile for one thing from the same content and appends them together, so
// both lists keep the order of the calls. The tile is returned so that the caller can still mark
// it.
template <class StepClass, class TileClass, class... Content>
Ref<TileClass> UiViewRewardOpen::Add(const Kind& kind, const Content&... content) {
    const auto step = kind.step.Instantiate<StepClass>(canvasStep2ItemOpen);
    step->UpdateContent(this, content...);
    rewardItemAnimationList.push_back(step);

    const auto tile = kind.tile.Instantiate<TileClass>(gridLayoutGroup->object);
    tile->UpdateContent(this, content...);
    rewardResultItemAnimationList.push_back(tile);
    return tile;
}

// The old cards are stored before anything is added, because CardBefore reads them below. It
// throws for a head that the map lacks, so `cards` must cover each head in the grant.
void UiViewRewardOpen::UpdateContent(const IAPResponse& response, bool isSummary, std::map<int, CardData> cards) {
    grant = response;
    isShort = isSummary;
    cardsBefore = std::move(cards);
    const SOItem* item = SOItem::Find(grant.ProductID);
    if (item && !isShort) canvasStep1BoxOpen->SetItem(*item);

    // Amounts of zero or less get neither a screen nor a tile.
    const auto addAmount = [this](const Kind& kind, int amount) {
        if (amount > 0) Add<RewardItemAnimationAmount, RewardResultItemAnimationAmount>(kind, amount);
    };
    addAmount(wing, grant.Wing);
    addAmount(coin, grant.Coin);
    addAmount(crystal, grant.Crystal);
    addAmount(specialCardReward, grant.SpecialCardReward);
    if (grant.Vip) Add<RewardItemAnimation, RewardResultItemAnimation>(vip);
    if (grant.Royal) Add<RewardItemAnimation, RewardResultItemAnimation>(royal);
    for (const auto& entry : grant.Card) {
        const Head& head = *LocalDataBase::instance->FindHead(entry->i);
        const Kind& kind = head.Rarity == Rarity::Legendary ? legendCard : card;
        const auto tile = Add<RewardItemAnimationCard, RewardResultItemAnimationCard>(kind, head, entry->mt);
        // New means not owned before the grant; the record itself already says owned by now.
        if (!CardBefore(head.Index).own) tile->MarkNew();
    }
    SetElementRatio();
}

void UiViewRewardOpen::SetElementRatio() {
    const int count = static_cast<int>(rewardResultItemAnimationList.size());
    // The search stops before the last row, so that row serves any count the others don't cover,
    // whatever its upTo. With rows up to 3, 6 and 9, ten tiles still get the third. The table must
    // hold at least one row.
    const GridRow& row =
        *std::find_if(gridRows.begin(), gridRows.end() - 1, [&](const GridRow& each) { return count <= each.upTo; });
    // The row gives distances between centres, while the layout wants gaps: a distance of 200 with
    // cells 180 wide leaves a gap of 20.
    gridLayoutGroup->spacing = row.spacing - gridLayoutGroup->cellSize;
    gridLayoutGroup->columns = row.columns;
    const Vec3 at = gridLayoutGroup->object->LocalPosition();
    gridLayoutGroup->object->SetLocalPosition({at.x, row.gridY, at.z});
    for (const auto& tile : rewardResultItemAnimationList) tile->object->SetLocalScale(row.tileScale);
}

// The state names what the next call does, and it is set before acting. A full show stops at the
// box, at each screen and at the summary, then closes. A short one falls through from Box straight
// to the first screen, and from the last screen straight to Close. Once Closed, further taps do
// nothing.
void UiViewRewardOpen::MoveNextStep() {
    switch (currentStep) {
        case Step::Box:
            currentStep = Step::Items;
            if (!isShort) {
                SoundManager::PlaySFX("Common_Box_Appear");
                return canvasStep1BoxOpen->InitBox();
            }
            [[fallthrough]];
        case Step::Items:
            canvasStep1BoxOpen->object->Hide();
            // The state stays at Items while a screen is left to play; when none is, the same call
            // goes on to the summary or the close.
            if (PlayNextItem()) return;
            [[fallthrough]];
        case Step::Result:
            currentStep = Step::Close;
            if (!isShort) return ShowResult();
            [[fallthrough]];
        case Step::Close: currentStep = Step::Closed; return Close();
        case Step::Closed: return;
    }
}

void UiViewRewardOpen::FadeWhite() {
    // The step changes before the flash starts, so the white image covers the switch from the box
    // to what follows.
    MoveNextStep();
    Flash(imageFade, 0.7f);
}

bool UiViewRewardOpen::PlayNextItem() {
    // Screens already Disabled are skipped. The flag isn't set here, so moving on depends on a
    // screen becoming Disabled once it has been played.
    const auto next = std::ranges::find_if(rewardItemAnimationList, [](const auto& step) { return !step->Disabled; });
    if (next == rewardItemAnimationList.end()) return false;
    (*next)->Play();
    return true;
}

void UiViewRewardOpen::ShowResult() {
    // Tiles fade in 0.1 s apart and the close button follows the last: with five tiles they start
    // at 0 to 0.4 s and the button at 0.5 s.
    float delay = 0;
    for (const auto& tile : rewardResultItemAnimationList) {
        CallLater(delay, [tile] { tile->FadeIn(); });
        delay += TileInterval;
    }
    CallLater(delay, [this] {
        btnClose->object->Show();
        PopIn(btnClose, Vec3(0), 0.3f);
    });
    canvasStep3Result->Show();
    SoundManager::PlaySFX("Common_Box_Result");
}

void UiViewRewardOpen::Close() {
    // Moving to the main scene replaces the whole ending, so no wallet counting is started here.
    if (StageManager::instance) return LoadingManager::instance->MoveSceneMain();

    object->Get<Canvas>()->opaque = false;
    Tween::Opacity(this, 0, 0.2f);
    // A tapped tile leaves a gap, which the others must not close while they fade.
    gridLayoutGroup->enabled = false;
    Pop();
    // The lobby is refreshed before PayAction raises its events, so the counting up comes after
    // the redraw and isn't overwritten by it.
    if (const auto home = UiViewMain::instance) home->UpdateContent();
    RewardOpenDataManager::instance->PayAction(grant);
    // Pushed after this popup has been popped, and not if the tutorial is already open.
    if (Player().TutorialData.Tutorial2_1 == TutorialStatus::Progress &&
        !UIPopupNavigation::CheckIsActive("Tutorial2_1")) {
        UIPopupNavigation::Push("Tutorial2_1");
    }
}

}  // namespace game
