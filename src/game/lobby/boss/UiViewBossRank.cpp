/*
 * Shows a boss at once from the data in hand, then fills in the winners when their download
 * answers. OnCreated makes the rows a single time and later updates reuse them, hiding them all
 * and showing as many as there are winners. ShowWinners reads the shared BossRankData, so it runs
 * only for the newest request.
 */
#include "game/lobby/boss/UiViewBossRank.h"

#include "game/app/text/Format.h"
#include "game/app/text/LocalizationManager.h"
#include "game/data/databases/DBCommonDynamic.h"
#include "game/data/tables/Head.h"
#include "game/data/tables/SOBossStage.h"
#include "game/lobby/boss/BossRankItem.h"

namespace game {
namespace {

constexpr int rowCount = 10;
constexpr float hoverHeight = 75.3f;
constexpr float hoverTime = 0.6f;

}  // namespace

REGISTER_COMPONENT(UiViewBossRank);

void UiViewBossRank::Bind(Binder& bind) {
    UIView::Bind(bind);
    bind.Field("imageBoss", imageBoss);
    bind.Field("textPBossName", textPBossName);
    bind.Field("textPWorldProgressStatus", textPWorldProgressStatus);
    bind.Field("noWinners", noWinners);
    bind.Required("rankItem", rankItem);
    bind.Field("rankItemHolder", rankItemHolder);
}

void UiViewBossRank::OnCreated() {
    // Join runs the squeeze together with the rise, not after it, and Yoyo takes both back.
    Tween::Sequence(this)
        .Append(Tween::LocalMoveY(imageBoss, hoverHeight, hoverTime))
        .Join(Tween::Scale(imageBoss, Vec3(0.95f, 1, 0.95f), hoverTime))
        .Yoyo();
    for (int row = 0; row < rowCount; ++row) {
        RankItemList.push_back(rankItem.Instantiate<BossRankItem>(rankItemHolder));
        // Rows alternate: 0, 2 and 4 receive true, 1 and 3 receive false.
        RankItemList.back()->Init(row % 2 == 0);
    }
    SetSkinPurple();
    UIView::OnCreated();
}

void UiViewBossRank::UpdateContent(const SOBossStage& boss, const BossData& counters) {
    UpdateLocalContent(boss);
    UpdateNetworkContent(boss, counters);
}

void UiViewBossRank::UpdateLocalContent(const SOBossStage& boss) {
    imageBoss->sprite = boss.bossHead->SpriteHead();
    textPBossName->text = boss.BossName();
}

void UiViewBossRank::UpdateNetworkContent(const SOBossStage& boss, const BossData& counters) {
    textPWorldProgressStatus->text =
        Localize("SCENE_BOSSRANK_Status", counters.TryCount, counters.SuccessCount, Format::Fixed(counters.WinRate()));
    // The previous boss's winners must go now, or they would stand under the new name until the
    // download answers.
    for (const auto& row : RankItemList) row->object->Hide();
    noWinners->SetActive(counters.SuccessCount == 0);

    // The closure keeps its own number: if one boss was request 4 and the next is 5, the late
    // answer compares 4 with 5 and does nothing.
    const auto showIfLatest = [this, request = ++latestRequest] {
        if (request == latestRequest) ShowWinners();
    };
    DBCommonDynamic::instance->DownloadBossRankData(boss.BossIndex, WhileAlive(this, showIfLatest));
}

void UiViewBossRank::ShowWinners() {
    noWinners->Hide();
    for (size_t place = 0; const auto& [time, winner] : DBCommonDynamic::instance->BossRankData) {
        // The lookup is bounds-checked, so the downloaded list may hold no more than rowCount
        // winners.
        const auto& row = RankItemList.at(place++);
        row->object->Show();
        row->UpdateNetworkContent(*winner);
    }
}

}  // namespace game
