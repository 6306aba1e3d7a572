/*
 * Reads a head's definition, works out its stats from three levels, and finds what its next class
 * costs. HP and attack power share a formula that multiplies, the speeds and the range share one
 * that adds, and the special stat has its own. Levels count from 1, so with all three at 1 each
 * stat equals its base value. The class check and the costs depend on the player's card, not on
 * levels passed in.
 */
#include "game/data/tables/Head.h"

#include "engine/content/Content.h"
#include "game/data/Player.h"
#include "rules/Battle.h"

namespace game {

namespace {

float Steps(int level) {
    return static_cast<float>(level - 1);
}

// Power is added to the merge factor before class multiplies the sum. With base 100, weight 0.5,
// power 3, class 2 and merge 2, merged is 2 and powered is 1.5, so the result is 100 * 1.1 * 3.5 =
// 385.
float Multiplied(const Head& head, float base, float powerWeight, int powerLevel, int classLevel, int mergeLevel) {
    // Each merge level doubles the factor: 1, 2, 4. A super head ignores its merge level.
    const float merged = head.IsSuperHead ? 1 : std::pow(2.0f, Steps(mergeLevel));
    // Half of level * (level - 1) makes each power level add one weight more than the last: levels
    // 2, 3 and 4 give 1, 3 and 6 weights.
    const float powered = powerWeight * 0.5f * static_cast<float>(powerLevel) * Steps(powerLevel);
    return base * std::pow(1.1f, Steps(classLevel)) * (merged + powered);
}

float Linear(float base, float perClass, float perPower, int powerLevel, int classLevel) {
    return base + perClass * Steps(classLevel) + perPower * Steps(powerLevel);
}

int CostOfNextClass(const Head& head, std::string_view currency) {
    // This also returns 0 when the player has no card of this head, which keeps the card lookup
    // below from meeting null.
    if (!head.CheckNotMaxClass()) return 0;
    const Data& costs = Content::Load("tables/class-up").Need(EnumName(head.Rarity)).Need(currency);
    // The card's present class is the index, counted from 0: a card at class 3 reads the fourth
    // entry.
    return costs.Items().at(Player().FindCard(head.Index)->lv).As<int>();
}

}  // namespace

void Head::Bind(Binder& bind) {
    bind.Required("Index", Index);
    // These defaults are built from Index, so it must be bound first. They come before the fields
    // below so that content can replace them.
    PrefabLifeObject = Template(fmt::format("units/{}", Index));
    PrefabModel = Template(fmt::format("models/heads/{}", Index));

// The key in content is the member's own name, so renaming a member renames its key too.
#define FIELD(name) bind.Field(#name, name)
    FIELD(EntityName);
    FIELD(List);
    FIELD(PrefabLifeObject);
    FIELD(PrefabModel);
    FIELD(PrefabSkillInfo);
    FIELD(AbilityIcon);
    FIELD(Rarity);
    FIELD(IsSuperHead);
    FIELD(IsCollectable);
    FIELD(HasOfficialAttackSpeed);
    FIELD(IsJump);
    FIELD(JumpType);
    FIELD(AttackPower);
    FIELD(AttackPowerPowerUpIncrement);
    FIELD(AttackPowerDisplayPoint);
    FIELD(AttackSpeed);
    FIELD(AttackSpeedClassUpIncrement);
    FIELD(AttackSpeedPowerUpIncrement);
    FIELD(AttackSpeedDisplayPoint);
    FIELD(HP);
    FIELD(HPPowerUpIncrement);
    FIELD(HPDisplayPoint);
    FIELD(MoveSpeed);
    FIELD(MoveSpeedClassUpIncrement);
    FIELD(MoveSpeedPowerUpIncrement);
    FIELD(MoveSpeedDisplayPoint);
    FIELD(AttackRange);
    FIELD(AttackRangeClassUpIncrement);
    FIELD(AttackRangePowerUpIncrement);
    FIELD(AttackRangeDisplayPoint);
    FIELD(SkillMana);
    FIELD(SpecialStat);
    FIELD(SpecialStatClassUpIncrement1);
    FIELD(SpecialStatClassUpIncrement2);
    FIELD(SpecialStatPowerUpIncrement1);
    FIELD(SpecialStatPowerUpIncrement2);
    FIELD(SpecialStatMergeLevelIncrement);
    FIELD(SpecialStatDisplayPoint);
    FIELD(X100OnDisplaySpecialStat);
#undef FIELD
}

float Head::GetHP(int powerLevel, int classLevel, int mergeLevel) const {
    return Multiplied(*this, HP, HPPowerUpIncrement, powerLevel, classLevel, mergeLevel);
}

float Head::GetAttackPower(int powerLevel, int classLevel, int mergeLevel) const {
    return Multiplied(*this, AttackPower, AttackPowerPowerUpIncrement, powerLevel, classLevel, mergeLevel);
}

// The merge level has no effect here, but the parameter must stay: it gives this getter the
// signature of Stat, which the increment methods take.
float Head::GetAttackSpeed(int powerLevel, int classLevel, int) const {
    return Linear(AttackSpeed, AttackSpeedClassUpIncrement, AttackSpeedPowerUpIncrement, powerLevel, classLevel);
}

float Head::GetMoveSpeed(int powerLevel, int classLevel, int) const {
    return Linear(MoveSpeed, MoveSpeedClassUpIncrement, MoveSpeedPowerUpIncrement, powerLevel, classLevel);
}

float Head::GetAttackRange(int powerLevel, int classLevel, int) const {
    return Linear(AttackRange, AttackRangeClassUpIncrement, AttackRangePowerUpIncrement, powerLevel, classLevel);
}

// Class growth comes first, then power and merge scale it, and the flat power part is added last,
// unscaled. Take a stat of 10 with class increments 1 and 0.1: class 3 gives 2 + 12.1 = 14.1. With
// power increments 2 and 0.5, a merge increment of 0.5, and power and merge both at 2, the result
// is 2 + 14.1 * 2 = 30.2.
float Head::GetSpecialStat(int powerLevel, int classLevel, int mergeLevel) const {
    const float grown = SpecialStat * std::pow(1 + SpecialStatClassUpIncrement2, Steps(classLevel));
    const float base = SpecialStatClassUpIncrement1 * Steps(classLevel) + grown;
    const float merged = IsSuperHead ? 0 : SpecialStatMergeLevelIncrement * Steps(mergeLevel);
    return SpecialStatPowerUpIncrement1 * Steps(powerLevel) +
           base * (1 + merged + SpecialStatPowerUpIncrement2 * Steps(powerLevel));
}

// The next level is not compared with the top class, so a difference comes back even there.
float Head::GetClassUpIncrement(Stat stat, int powerLevel, int classLevel, int mergeLevel) const {
    return (this->*stat)(powerLevel, classLevel + 1, mergeLevel) - (this->*stat)(powerLevel, classLevel, mergeLevel);
}

float Head::GetPowerUpIncrement(Stat stat, int powerLevel, int classLevel, int mergeLevel) const {
    return (this->*stat)(powerLevel + 1, classLevel, mergeLevel) - (this->*stat)(powerLevel, classLevel, mergeLevel);
}

Color Head::GetRarityColor() const {
    // The colours must stand in the order of Rarity's values, since the value is the index; at()
    // throws for one beyond the fourth.
    return std::array{colorCommon, colorRare, colorEpic, colorLegendary}.at(static_cast<size_t>(Rarity));
}

// False in two cases: the card is at the top class, or there is no card.
bool Head::CheckNotMaxClass() const {
    const auto card = Player().FindCard(Index);
    return card && card->lv < rules::maxClassLevel;
}

int Head::GetUpgradeMat() const {
    return CostOfNextClass(*this, "materials");
}

int Head::GetUpgradePrice() const {
    return CostOfNextClass(*this, "coins");
}

}  // namespace game
