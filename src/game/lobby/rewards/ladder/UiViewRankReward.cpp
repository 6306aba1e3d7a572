/*
 * Builds the rank ladder and keeps its background in step with the scrolling. LoadDatas has
 * GroupRanks sort the ranks into tier cells and colour ranges, reloads the list, and either jumps
 * to the player or stays in place. The list then calls GetCellView, which assembles a tier from
 * pooled rows, and gives those rows back when the cell is recycled. Meanwhile DoScrollUpdate
 * compares the scroll position with the colour ranges, using the currentScrollIndex that LoadDatas
 * also sets.
 */
#include "game/lobby/rewards/ladder/UiViewRankReward.h"

#include "engine/ui/Text.h"
#include "game/data/Player.h"
#include "game/economy/grants/RewardOpenDataManager.h"
#include "game/economy/ranks/RankDataManager.h"
#include "game/economy/ranks/TierDataBase.h"
#include "game/lobby/inbox/ButtonNoticeManager.h"
#include "game/lobby/rewards/ladder/RankRewardItem.h"
#include "game/lobby/rewards/ladder/RankRewardTier.h"
#include "game/lobby/rewards/pool/QueuePoolManager.h"
#include "game/lobby/shop/UiViewShop.h"

namespace game {
namespace {

constexpr float rankLength = 700;
// About half the list's width: a colour starts as its first rank comes to the middle.
constexpr float colorLead = 1225;
constexpr int rowBatch = 12;
constexpr const char* colorTween = "ChangeColor";

}  // namespace

REGISTER_COMPONENT(UiViewRankReward);

void UiViewRankReward::Bind(Binder& bind) {
    UIView::Bind(bind);
    bind.Field("scroller", scroller);
    bind.Field("mPoolManager", mPoolManager);
    bind.Required("mTemplate_RankRewardItem", mTemplate_RankRewardItem);
    bind.Required("mTemplate_RankRewardTier", mTemplate_RankRewardTier);
    bind.Field("mImage_Background", mImage_Background);
    bind.Field("transformUserPicket", transformUserPicket);
    bind.Field("textPMedal", textPMedal);
    bind.Field("buttonGetVip", buttonGetVip);
    bind.Action("ShowVipOffer", [this] {
        Pop();
        UiViewShop::Open(UiViewShop::Crystals);
    });
}

void UiViewRankReward::OnCreated() {
    scroller->SetSource(this);
    // A recycled cell must hand back its rows, or GetCellView would add new ones after them.
    scroller->cellWillRecycle.Subscribe(
        this, [this](Ref<CellView> cell) { cell.As<RankRewardTier>()->ReleaseObject(*mPoolManager); });
    UIView::OnCreated();
    RewardOpenDataManager::instance->RedrawWhenPaid(this, [this] { UpdateContentWithoutScroll(); });
}

void UiViewRankReward::EnableCanvas() {
    UIView::EnableCanvas();
    UpdateContent();
    StartRoutine(DoScrollUpdate());
}

void UiViewRankReward::DisableCanvas() {
    UIView::DisableCanvas();
    ButtonNoticeManager::RefreshButtonNotice();
}

void UiViewRankReward::LoadDatas(bool scroll) {
    // GroupRanks moves currentScrollIndex to the player's range. A redraw in place must restore
    // the range in sight, or the background would jump to the player's colour.
    const int shownRange = currentScrollIndex;
    GroupRanks();
    buttonGetVip->SetActive(!Player().Vip);
    scroller->ReloadData(scroller->ScrollFraction());
    if (scroll) {
        JumpToPlayer();
    } else {
        currentScrollIndex = shownRange;
    }
    // Indexing here needs at least one rank in the list.
    SetColor(tierScrollDatas[currentScrollIndex].TierColor);
}

void UiViewRankReward::GroupRanks() {
    mDataList.clear();
    tierScrollDatas.clear();
    float start = -colorLead;
    for (const SORankData& rank : RankDataManager::instance->RankDataList) {
        const TierDataInfo& tier = TierDataBase::instance->GetTierType(rank.Rank - 1);
        // A new cell begins where the tier changes, so the ranks of a tier must be adjacent in the
        // list. The cells keep pointers into RankDataList, which must stay valid until the next
        // grouping.
        if (mDataList.empty() || mDataList.back().TierLevel != tier.TierLevel)
            mDataList.push_back({tier.TierLevel, {}});
        mDataList.back().Data_RankRewardDatas.push_back(&rank);

        // Ranges follow the colour and not the tier, so neighbouring tiers of one colour share a
        // range and the two lists may differ in length.
        if (tierScrollDatas.empty() || tierScrollDatas.back().TierColor != tier.ColorTier)
            tierScrollDatas.push_back({start, start, tier.ColorTier});
        // If the first colour covers three ranks, its range runs from -1225 to 875, and the next
        // one starts at 875.
        tierScrollDatas.back().MaxValue = start += rankLength;

        // Each rank up to the player's next one overwrites the two indices, so the last to pass
        // stays: rank 7 at level 6, or the final rank at the top.
        if (rank.Rank > Player().Level + 1) continue;
        playerCell = GetNumberOfCells() - 1;
        currentScrollIndex = static_cast<int>(tierScrollDatas.size()) - 1;
    }
}

void UiViewRankReward::JumpToPlayer() {
    const auto& ranks = mDataList[playerCell].Data_RankRewardDatas;
    const SORankData* before = RankDataManager::instance->GetRankData(ranks.front()->Rank - 1);
    const int low = before ? before->RankExp : 0;
    // At least 1, so that the division below is never by zero.
    const float span = std::max(ranks.back()->RankExp - low, 1);
    // If the rank before the cell needs 300, its last rank 600 and the player has 450, the
    // fraction is 150 / 300 = 0.5, and the cell's middle comes to the middle of the view.
    const float fraction = Player().CheckMaxLevel() ? 1 : Clamp01((Player().MMR - low) / span);
    scroller->JumpToDataIndex(playerCell, {.viewOffset = 0.5f, .cellOffset = fraction});
}

float UiViewRankReward::GetCellViewSize(int dataIndex) {
    // A tier of three ranks is 2100 long. GroupRanks measures its colour ranges with the same
    // length per rank, so the two must change together.
    return mDataList[dataIndex].Data_RankRewardDatas.size() * rankLength;
}

Ref<CellView> UiViewRankReward::GetCellView(int dataIndex) {
    const auto tier = scroller->GetCellView<RankRewardTier>(mTemplate_RankRewardTier);
    for (const SORankData* rank : mDataList[dataIndex].Data_RankRewardDatas) {
        const auto row = mPoolManager->GetObjectOrCreate(mTemplate_RankRewardItem, rowBatch)->Get<RankRewardItem>();
        row->UpdateLocalContent(*rank);
        row->TakeBoxes(*rank, *mPoolManager);
        // The marker goes to the rank being worked towards; if the list has no such rank, no row
        // takes it.
        if (rank->Rank == Player().Level + 1) {
            row->SetUserObject(transformUserPicket);
            textPMedal->text = std::to_string(Player().MMR);
        }
        tier->AddItem(row, mDataList[dataIndex].TierLevel);
    }
    tier->SetBack(dataIndex % 2 == 0);
    return tier;
}

Routine UiViewRankReward::DoScrollUpdate() {
    co_await Wait(0.2f);
    while (true) {
        // Looked up again each frame, because a reload rebuilds the vector and would leave an
        // older reference dangling.
        const TierScrollData& range = tierScrollDatas[currentScrollIndex];
        const float position = scroller->ScrollPosition();
        // Moves one range at most per frame, so a long jump catches up over several. A position
        // exactly on a border changes nothing, which keeps the colour from flickering there.
        const int next = currentScrollIndex + (range.MaxValue < position) - (range.MinValue > position);
        // Scrolling beyond either end keeps the outermost colour.
        if (next != currentScrollIndex && next >= 0 && next < std::ssize(tierScrollDatas)) {
            currentScrollIndex = next;
            ChangeColor(tierScrollDatas[next].TierColor);
        }
        co_await NextFrame();
    }
}

void UiViewRankReward::ChangeColor(Color color) {
    // A fade still running is stopped, so that two do not work on the same image.
    Tween::KillId(colorTween);
    Tween::Color(mImage_Background, color, 0.2f).Id(colorTween);
}

void UiViewRankReward::SetColor(Color color) {
    // Without this, a running fade would overwrite the colour set here.
    Tween::KillId(colorTween);
    mImage_Background->color = color;
}

}  // namespace game
