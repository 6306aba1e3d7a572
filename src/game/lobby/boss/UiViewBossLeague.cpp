/*
 * Builds one card and one progress row per boss the first time the canvas is enabled, and refills
 * them from the shared counters on each enable. Both lists grow in step from the local boss table,
 * so a single index addresses a boss, its card and its row. ShowBody switches tabs by activating
 * one body together with its marker and deactivating the other pair.
 */
#include "game/lobby/boss/UiViewBossLeague.h"

#include "game/app/text/LocalizationManager.h"
#include "game/data/Player.h"
#include "game/data/databases/DBCommonDynamic.h"
#include "game/data/tables/BossStageDataManager.h"
#include "game/lobby/boss/BossStageItem.h"
#include "game/lobby/boss/WorldProgressItem.h"
#include "game/lobby/home/UiViewMain.h"

namespace game {

REGISTER_COMPONENT(UiViewBossLeague);

void UiViewBossLeague::Bind(Binder& bind) {
    UIView::Bind(bind);
    bind.Field("BGBodyBoss", BGBodyBoss);
    bind.Field("BGBodyWorldProgress", BGBodyWorldProgress);
    bind.Field("selectedBoss", selectedBoss);
    bind.Field("selectedWorldProgress", selectedWorldProgress);
    bind.Field("textPWorldProgress", textPWorldProgress);
    bind.Required("bossStageItem", bossStageItem);
    bind.Required("worldProgressItem", worldProgressItem);
    bind.Field("bossStageHolder", bossStageHolder);
    bind.Field("worldProgressHolder", worldProgressHolder);
    bind.Action("ShowBGBodyBoss", &UiViewBossLeague::ShowBGBodyBoss);
    bind.Action("ShowBGBodyWorldProgress", &UiViewBossLeague::ShowBGBodyWorldProgress);
}

void UiViewBossLeague::EnableCanvas() {
    UIView::EnableCanvas();
    // The exchange returns the old value, so the items are built on the first enable only. They
    // must exist before UpdateContent walks the lists.
    if (!std::exchange(initialized, true)) InitItems();
    UpdateContent();
}

void UiViewBossLeague::InitItems() {
    for (size_t left = BossStageDataManager::instance->LocalBossStageDataList.size(); left > 0; --left) {
        bossStageItemList.push_back(bossStageItem.Instantiate<BossStageItem>(bossStageHolder));
        worldProgressItemList.push_back(worldProgressItem.Instantiate<WorldProgressItem>(worldProgressHolder));
    }
    SetSkinPurple();
    UpdateLocalContent();
}

void UiViewBossLeague::UpdateLocalContent() {
    const auto& bosses = BossStageDataManager::instance->LocalBossStageDataList;
    for (size_t i = 0; const auto& row : worldProgressItemList) row->UpdateLocalContent(bosses[i++]);
}

void UiViewBossLeague::UpdateNetworkContent() {
    UpdateSummaries();
    const auto& bosses = BossStageDataManager::instance->LocalBossStageDataList;
    const auto& records = DBCommonDynamic::instance->BossData;
    // A mismatch is only logged. The loop below still pairs correctly, because it finds records by
    // BossIndex and not by position.
    if (records.size() != bosses.size()) Log::Error("심각한 버그 : 로컬 데이터 개수가 일치하지 않습니다.");

    for (int i = 0; i < std::ssize(bossStageItemList); ++i) {
        const auto record = records.Find(&BossData::BossIndex, bosses[i].BossIndex);
        // A boss without a record gets a default BossData, so its card and row are refreshed all
        // the same.
        const BossData counters = record ? *record : BossData();
        // Cards are active up to and including the player's level: at CurrentBossLevel 2, cards 0,
        // 1 and 2 are active and card 3 is not.
        bossStageItemList[i]->UpdateLocalContent(bosses[i], Player().CurrentBossLevel >= i);
        bossStageItemList[i]->UpdateNetworkContent(counters);
        worldProgressItemList[i]->UpdateNetworkContent(counters);
    }
}

void UiViewBossLeague::UpdateSummaries() {
    const auto& records = DBCommonDynamic::instance->BossData;
    long long tries = 0;
    long long wins = 0;
    int beaten = 0;
    for (const auto& record : records) {
        tries += record->TryCount;
        wins += record->SuccessCount;
        beaten += record->Beat;
    }
    // The totals of tries and wins go to a text on the main view, so UiViewMain must exist by now;
    // the count of beaten bosses stays on this view.
    UiViewMain::instance->TextPWorldProgressStatus->text = Localize("SCENE_MAIN_Status", tries, wins);
    textPWorldProgress->text = Localize("SCENE_BOSSCHALLENGE_WorldProgress", beaten, records.size());
}

void UiViewBossLeague::FlipToFrontExcept(const BossStageItem& card) {
    for (const auto& other : bossStageItemList) {
        // Comparing addresses spares the given card, and cards already on their front are not
        // flipped again.
        if (other.Get() != &card && other->ButtonStatus == ButtonStatus::Back) other->FlipToFront();
    }
}

void UiViewBossLeague::ShowBody(bool bosses) {
    for (const auto& part : {BGBodyBoss, selectedBoss}) part->SetActive(bosses);
    for (const auto& part : {BGBodyWorldProgress, selectedWorldProgress}) part->SetActive(!bosses);
}

}  // namespace game
