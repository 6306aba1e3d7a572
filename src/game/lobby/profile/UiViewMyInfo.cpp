/*
 * Fills the player's page from the player's data, the rank manager and the local tables.
 * UpdateContent redraws everything when the page opens, while RefreshEmblem can be called alone,
 * as the emblem editor does after each choice. The region part depends on a tutorial being
 * complete and on whether a region has been chosen.
 */
#include "game/lobby/profile/UiViewMyInfo.h"

#include "engine/ui/Text.h"
#include "game/app/text/Format.h"
#include "game/app/text/LocalizationManager.h"
#include "game/data/Player.h"
#include "game/data/tables/LocalDataBase.h"
#include "game/economy/ranks/RankDataManager.h"
#include "game/lobby/emblem/EmblemItem.h"
#include "game/lobby/profile/region/RegionReveal.h"

namespace game {
namespace {

// A percentage: 3 wins and 1 loss give 75. With no runs it returns 0, which avoids dividing zero
// by zero. The counts become floats before they are added, so the sum cannot overflow an int.
float WinRate(const UserData& player) {
    const float runs = static_cast<float>(player.WinCount) + static_cast<float>(player.LoseCount);
    return runs == 0 ? 0 : static_cast<float>(player.WinCount * 100.0) / runs;
}

}  // namespace

REGISTER_COMPONENT(UiViewMyInfo);

void UiViewMyInfo::Bind(Binder& bind) {
    UIView::Bind(bind);
    bind.Field("emblemItem", emblemItem);
    bind.Field("textNickName", textNickName);
    bind.Field("textPRankUpGauge", textPRankUpGauge);
    bind.Field("imageRankGauge", imageRankGauge);
    bind.Field("imageRank", imageRank);
    bind.Field("textPFinalWinCount", textPFinalWinCount);
    bind.Field("textPWinRate", textPWinRate);
    bind.Field("textPBossBuff", textPBossBuff);
    bind.Required("dictionaryRegionSmallIcon", dictionaryRegionSmallIcon);
    bind.Required("dictionaryRegionColor", dictionaryRegionColor);
    bind.Field("imageCurrentRegionSmallIcon", imageCurrentRegionSmallIcon);
    bind.Field("textPRegionEffect", textPRegionEffect);
    bind.Field("withoutRegion", withoutRegion);
    bind.Field("regionUnlocked", regionUnlocked);
    bind.Field("regionLocked", regionLocked);
}

void UiViewMyInfo::EnableCanvas() {
    UIView::EnableCanvas();
    UpdateContent();
}

void UiViewMyInfo::UpdateContent() {
    const UserData& player = Player();
    RefreshEmblem();
    textNickName->text = player.NickName;
    textPRankUpGauge->text = RankDataManager::instance->GetExpText();
    // At the top level the gauge is shown full, whatever the experience figure says.
    imageRankGauge->fillAmount = player.CheckMaxLevel() ? 1 : RankDataManager::instance->GetExpFillAmount();
    imageRank->sprite = LocalDataBase::instance->GetUserTierSprite(player.Level);
    textPFinalWinCount->text = Localize("SCENE_MYINFO_FinalWinCount", player.FinalWinCount);
    textPWinRate->text = Localize("SCENE_MYINFO_WinRate", Format::Fixed(WinRate(player), 2));
    textPBossBuff->text =
        Localize("SCENE_MYINFO_BossBuff", Format::Fixed((player.GetKingHeadBuffResult() - 1.0) * 100, 3));
    RefreshRegion();
}

void UiViewMyInfo::RefreshEmblem() {
    emblemItem->SetEmblem(Player().EmblemData);
}

void UiViewMyInfo::RefreshRegion() {
    // Any status other than Complete, including one in progress, keeps the region locked.
    const bool unlocked = Player().TutorialData.Tutorial3_1 == TutorialStatus::Complete;
    regionLocked->SetActive(!unlocked);
    regionUnlocked->SetActive(unlocked);

    const Region region = Player().Region;
    textPRegionEffect->text = RegionEffectText(region);
    // Made transparent first, so a player without a region does not see an icon left from an
    // earlier redraw.
    imageCurrentRegionSmallIcon->color = Color::Clear();
    withoutRegion->SetActive(!IsChosen(region));
    if (!IsChosen(region)) return;
    // Region values of the chosen kinds start at 1 and the lists at 0, so value 2 reads entry 1.
    // Both lists need an entry for each region, as at() throws past the end.
    const size_t index = static_cast<size_t>(region) - 1;
    imageCurrentRegionSmallIcon->sprite = dictionaryRegionSmallIcon.at(index);
    imageCurrentRegionSmallIcon->color = dictionaryRegionColor.at(index);
}

}  // namespace game
