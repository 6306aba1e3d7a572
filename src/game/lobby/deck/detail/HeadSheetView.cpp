/*
 * Fills the sheet of one head and puts its model on show. The texts and the model are set by
 * separate calls, so a derived view can redraw the numbers while the model stays as it is.
 * ShowHead passes on to ShowStats, which gives each stat its value together with both gains. The
 * tabs therefore calculate nothing; they just switch which of the two prepared displays is
 * visible.
 */
#include "game/lobby/deck/detail/HeadSheetView.h"

#include "engine/animation/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/ui/Text.h"
#include "game/app/text/Format.h"
#include "game/app/text/LocalizationManager.h"
#include "game/battle/units/model/LifeObjectModel.h"
#include "game/data/tables/Head.h"
#include "game/economy/cards/HeadTexts.h"
#include "game/lobby/deck/detail/Stat.h"

namespace game {

void HeadSheetView::RarityLook::Bind(Binder& bind) {
    bind.Required("icon", icon);
    bind.Required("color", color);
}

void HeadSheetView::Bind(Binder& bind) {
    UIView::Bind(bind);
    bind.Field("modelPlace", modelPlace);
    bind.Field("textPHeadName", textPHeadName);
    bind.Field("textPClass", textPClass);
    bind.Field("textPRarity", textPRarity);
    bind.Field("imageRarityIcon", imageRarityIcon);
    bind.Required("rarityLooks", rarityLooks);
    bind.Field("transformManaPool", transformManaPool);
    bind.Field("textPManaPool", textPManaPool);
    bind.Field("statHP", statHP);
    bind.Field("statAttackPower", statAttackPower);
    bind.Field("statAttackSpeed", statAttackSpeed);
    bind.Field("statAttackRange", statAttackRange);
    bind.Field("statSpeed", statSpeed);
    bind.Field("statSpecialAbility", statSpecialAbility);
    bind.Field("specialStat", specialStat);
    bind.Field("classUpTab", classUpTab);
    bind.Field("powerUpTab", powerUpTab);
    bind.Action("ShowClassUpStat", &HeadSheetView::ShowClassUpStat);
    bind.Action("ShowPowerUpStat", &HeadSheetView::ShowPowerUpStat);
}

// The model goes when the view closes, so a view that opens again needs SpawnModel before it has
// one to animate.
void HeadSheetView::DisableCanvas() {
    UIView::DisableCanvas();
    ClearModel();
}

// Clears the place first, so that models do not pile up when one head follows another.
void HeadSheetView::SpawnModel(const Head& head) {
    ClearModel();
    model = head.PrefabModel.Instantiate<LifeObjectModel>(modelPlace);
    model->animator->Play("Armature|Player_spawn");
}

void HeadSheetView::ClearModel() {
    modelPlace->DestroyChildren();
}

void HeadSheetView::ShowHead(const Head& head, int classLevel, bool showClassUpGain) {
    head.IsSuperHead ? SetSkinPurple() : SetSkinBlue();
    textPHeadName->text = HeadName(head);
    textPClass->text = std::to_string(classLevel);

    // The rarity's numeric value is the index, so the bound list must follow the order of the
    // enum. A rarity without an entry makes at() throw.
    const RarityLook& look = rarityLooks.at(static_cast<size_t>(head.Rarity));
    textPRarity->text = RarityName(head);
    textPRarity->color = look.color;
    imageRarityIcon->sprite = look.icon;

    // Only super heads show the mana pool; for others the text is still written, but its holder is
    // switched off.
    transformManaPool->SetActive(head.IsSuperHead);
    textPManaPool->text = Format::Trimmed(head.SkillMana);
    ShowStats(head, classLevel, showClassUpGain);
}

void HeadSheetView::ShowStats(const Head& head, int classLevel, bool showClassUpGain) {
    // Calls the given getter for the value and passes the same getter to both increments. The
    // arguments are the same in all three, so the gains belong to exactly the value they are
    // written beside. A class gain of 0, as when showClassUpGain is false, is left out of the
    // text.
    const auto measure = [&](Head::Stat stat, bool showPoint, bool x100 = false) {
        return StatValue{(head.*stat)(1, classLevel, 1), x100, showPoint,
                         showClassUpGain ? head.GetClassUpIncrement(stat, 1, classLevel, 1) : 0,
                         head.GetPowerUpIncrement(stat, 1, classLevel, 1)};
    };
    statHP->SetStat(measure(&Head::GetHP, head.HPDisplayPoint));
    statAttackPower->SetStat(measure(&Head::GetAttackPower, head.AttackPowerDisplayPoint));
    // A default StatValue has neither value nor gain, which makes the row show a dash.
    statAttackSpeed->SetStat(head.HasOfficialAttackSpeed ? measure(&Head::GetAttackSpeed, head.AttackSpeedDisplayPoint)
                                                         : StatValue());
    statAttackRange->SetStat(measure(&Head::GetAttackRange, head.AttackRangeDisplayPoint));
    statSpeed->SetStat(measure(&Head::GetMoveSpeed, head.MoveSpeedDisplayPoint));

    // Measured once and used twice, so the row and the sentence of the description agree.
    const StatValue special =
        measure(&Head::GetSpecialStat, head.SpecialStatDisplayPoint, head.X100OnDisplaySpecialStat);
    statSpecialAbility->SetStat(special);
    // The text keys are built from the head's number: head 7 takes its stat name from
    // HEAD_SPNAME_7 and its description from HEAD_INFO_7.
    statSpecialAbility->SetStatName(Localize(fmt::format("HEAD_SPNAME_{}", head.Index)));
    statSpecialAbility->SetIcon(head.AbilityIcon);
    specialStat->SetText(fmt::format("HEAD_INFO_{}", head.Index), special);
}

void HeadSheetView::ShowGain(bool powerUp) {
    classUpTab->SetActive(!powerUp);
    powerUpTab->SetActive(powerUp);
    // Finds the stat rows and the ability's description alike through their shared base, so a
    // further StatDisplays placed under this view follows the tabs without being listed here.
    for (const Ref<StatDisplays>& stat : object->GetAllInChildren<StatDisplays>())
        powerUp ? stat->ShowPowerUpStat() : stat->ShowClassUpStat();
}

}  // namespace game
