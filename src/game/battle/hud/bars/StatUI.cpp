/*
 * Turns a unit's health, shield and mana ratios into strip widths and keeps the whole object on
 * its unit. InitStatUI has to come first, since it sets the unit, the side's colours and the first
 * layout. SetStatBar then sets the strips moving, while Follow, run from LateUpdate, places the
 * object and puts the shield at the end of the health. SetUIStartWave and SetUIEndWave switch
 * between strips with small stars and stars alone.
 */
#include "game/battle/hud/bars/StatUI.h"

#include "game/battle/hud/bars/Grade.h"
#include "game/battle/stage/flow/GameManager.h"
#include "game/battle/units/LifeObjectBase.h"
#include "game/data/tables/LocalDataBase.h"

namespace game {

REGISTER_COMPONENT(StatUI);

namespace {

constexpr float tweenTime = 0.75f;
constexpr float flashTime = 0.25f;

}  // namespace

void StatUI::SideColors::Bind(Binder& bind) {
    bind.Required("front", front);
    bind.Required("decrease", decrease);
    bind.Required("increase", increase);
}

void StatUI::Bind(Binder& bind) {
    bind.Field("HealthBar", HealthBar.sprite);
    bind.Field("HealthBarDecreaseBack", HealthBarDecreaseBack.sprite);
    bind.Field("HealthBarIncreaseBack", HealthBarIncreaseBack.sprite);
    bind.Field("ShieldBarFront", ShieldBarFront.sprite);
    bind.Field("ShieldBarBack", ShieldBarBack.sprite);
    bind.Field("ManaBar", ManaBar.sprite);
    bind.Field("StatBarObject", StatBarObject);
    bind.Field("GradeList", GradeList);
    bind.Required("playerColors", playerColors);
    bind.Required("enemyColors", enemyColors);
    bind.Required("healthFlashColor", healthFlashColor);
    bind.Required("manaColor", manaColor);
}

void StatUI::InitStatUI(Ref<LifeObjectBase> unit) {
    targetHead = unit;
    const SideColors& colors = unit->IsEnemy ? enemyColors : playerColors;
    // Kept in a field because EndInvincible and ResetStatBar go back to it.
    healthFrontColor = colors.front;
    HealthBarDecreaseBack.sprite->color = colors.decrease;
    HealthBarIncreaseBack.sprite->color = colors.increase;
    for (SlidingBar* bar : {&ShieldBarFront, &ShieldBarBack, &ManaBar}) bar->JumpTo(0);
    unit->IsSuperHead && unit->ManaPool > 0 ? EnableManaGauge() : DisableManaGauge();
    RefreshStatUI(*unit);
    // The placement layout is applied in either case, because it also resets the colours of the
    // health and mana strips. A unit that gets its bars while isInPiece is false then changes to
    // the fight layout.
    SetUIEndWave();
    if (!GameManager::instance->isInPiece) SetUIStartWave();
    Follow();
}

bool StatUI::IsOrphaned() const {
    return !targetHead || targetHead->IsDestroyed;
}

void StatUI::Enable() {
    EnableStatUI();
    Follow();
}

void StatUI::Follow() {
    if (targetHead) object->SetPosition(targetHead->object->Position());
    PlaceShield();
}

// The shield begins where the health ends, also while that is growing.
void StatUI::PlaceShield() {
    Object& shield = *ShieldBarFront.sprite->object;
    if (shield.IsShown()) shield.SetLocalPosition({HealthBar.Width(), 0, 0});
}

// When isHPFull is set, both parts are scaled to fill the bar: health 0.9 and shield 0.3 make 1.2,
// so they get widths of 0.75 and 0.25. Otherwise health 0.5 and shield 0.2 keep those widths, and
// the front shield strip starts where the health ends. The tests of total avoid a division by
// zero.
void StatUI::SetStatBar(float healthRatio, float manaRatio, float shieldRatio, bool isHPFull) {
    const float total = healthRatio + shieldRatio;
    ManaBar.SlideTo(manaRatio, tweenTime / 3);
    ShieldBarFront.SetActive(!isHPFull);
    ShieldBarFront.SlideTo(shieldRatio, tweenTime);
    ShieldBarBack.SetActive(isHPFull);
    ShieldBarBack.SlideTo(total > 0 ? shieldRatio / total : 0, tweenTime);
    if (isHPFull) {
        HealthBar.SlideTo(total > 0 ? healthRatio / total : 0, tweenTime);
    } else {
        // Clamped before the comparison in SetHealth, because the strip's own width never goes
        // below 0.0001. A plain 0 would differ from it every time and count as a fresh loss.
        SetHealth(SlidingBar::Clamp(healthRatio));
    }
}

// On a loss from 0.8 to 0.5 the health strip jumps to 0.5 and the decrease strip slides down after
// it. On a gain the increase strip jumps to the new value and the health strip slides up to it.
void StatUI::SetHealth(float health) {
    // Although the width already fits, the jump is needed to pause a slide that is still under
    // way.
    if (health == HealthBar.Width()) return HealthBar.JumpTo(health);
    const bool gains = health > HealthBar.Width();
    HealthBarIncreaseBack.SetActive(gains);
    HealthBarIncreaseBack.JumpTo(health);
    HealthBarDecreaseBack.SetActive(!gains);
    if (gains) {
        HealthBar.SlideTo(health, tweenTime);
        // Moved along on a gain, so that the next loss drains from this value.
        HealthBarDecreaseBack.JumpTo(health);
    } else {
        HealthBar.JumpTo(health);
        HealthBarDecreaseBack.SlideTo(health, tweenTime);
    }
}

void StatUI::RefreshStatUI(const LifeObjectBase& unit) {
    SetStar(unit.MergeLevel, unit.PowerLevel());
}

// The last icon stands for its own level and every one above.
void StatUI::SetStar(int level, int power) {
    // With five icons, level 3 enables the third, while level 8 enables the fifth and passes it 8
    // to write.
    const int icon = std::min(level, static_cast<int>(std::ssize(GradeList)));
    for (int shows = 1; const auto& grade : GradeList) {
        if (shows++ == icon) {
            grade->Enable(LocalDataBase::instance->GetColorOfPower(power), level);
        } else {
            grade->Disable();
        }
    }
}

void StatUI::FlashCircleMana() {
    Tween::Sequence(this)
        .Append(Tween::Color(ManaBar.sprite, Color::White(), flashTime))
        .Append(Tween::Color(ManaBar.sprite, manaColor, flashTime));
}

void StatUI::StartInvincible() {
    // Only the strip's colour changes and healthFrontColor stays as it is, so EndInvincible can
    // fade back to it.
    Tween::Color(HealthBar.sprite, healthFlashColor, flashTime);
}

void StatUI::EndInvincible() {
    Tween::Color(HealthBar.sprite, healthFrontColor, flashTime);
}

void StatUI::SetUIStartWave() {
    EnableCanvasStatBar();
    for (const auto& grade : GradeList) grade->SetUIStartWave();
}

void StatUI::SetUIEndWave() {
    DisableCanvasStatBar();
    for (const auto& grade : GradeList) grade->SetUIEndWave();
    ResetStatBar();
}

void StatUI::ResetStatBar() {
    HealthBar.sprite->color = healthFrontColor;
    ManaBar.sprite->color = manaColor;
}

}  // namespace game
