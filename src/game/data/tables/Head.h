// What a head is before it stands on any board: content/tables/heads/<index>.yaml. Its stats grow with three levels:
// power (bought during a run), class (the player's card) and merge.
#pragma once

#include "engine/render/Sprite.h"
#include "game/Prelude.h"
#include "game/data/tables/JumpType.h"
#include "rules/Rarity.h"

namespace game {

using rules::Rarity;

// Which of LocalDataBase's lists a head is in.
enum class HeadList { Head, SuperHead, DevilHead, SuperDevilHead, SummonedHead };

struct HeadDataManager {
    // The mana that a unit gains with each attack.
    static constexpr int ManaGainFormAttack = 1;
};

class Head {
public:
    static constexpr Color colorCommon{44 / 255.0f, 186 / 255.0f, 1};
    static constexpr Color colorRare{1, 192 / 255.0f, 12 / 255.0f};
    static constexpr Color colorEpic{1, 2 / 255.0f, 55 / 255.0f};
    static constexpr Color colorLegendary{73 / 255.0f, 17 / 255.0f, 188 / 255.0f};

    void Bind(Binder& bind);

    float GetHP(int powerLevel, int classLevel, int mergeLevel) const;
    float GetAttackPower(int powerLevel, int classLevel, int mergeLevel) const;
    float GetAttackSpeed(int powerLevel, int classLevel, int mergeLevel) const;
    float GetMoveSpeed(int powerLevel, int classLevel, int mergeLevel) const;
    float GetAttackRange(int powerLevel, int classLevel, int mergeLevel) const;
    float GetSpecialStat(int powerLevel, int classLevel, int mergeLevel) const;

    // What one more level would add to one of those: `head.GetClassUpIncrement(&Head::GetHP, 1, 7, 1)`.
    using Stat = float (Head::*)(int, int, int) const;
    float GetClassUpIncrement(Stat stat, int powerLevel, int classLevel, int mergeLevel) const;
    float GetPowerUpIncrement(Stat stat, int powerLevel, int classLevel, int mergeLevel) const;

    Color GetRarityColor() const;
    int GetInitialClassLevel() const { return rules::InitialClassLevel(Rarity); }

    // About the player's card of this head. The two costs are 0 at the top class.
    bool CheckNotMaxClass() const;
    int GetUpgradeMat() const;
    int GetUpgradePrice() const;

    Sprite SpriteHead() const { return Sprite::Portrait(PrefabModel); }
    Sprite SpriteHeadGray() const { return Sprite::Portrait(PrefabModel, true); }

    int Index = 0;
    std::string EntityName = "Undefined";
    HeadList List = HeadList::Head;
    // units/<index> and models/heads/<index>, unless content names others.
    Template PrefabLifeObject;
    Template PrefabModel;
    // Played where it stands when its skill starts; may be empty.
    Template PrefabSkillInfo;
    // Beside its special stat.
    Sprite AbilityIcon;

    game::Rarity Rarity = Rarity::Normal;
    bool IsSuperHead = false;
    bool IsCollectable = false;
    bool HasOfficialAttackSpeed = true;
    bool IsJump = false;
    game::JumpType JumpType = JumpType::None;

    // A DisplayPoint says whether the stat is shown with decimals.
    float AttackPower = 0;
    float AttackPowerPowerUpIncrement = 0;
    bool AttackPowerDisplayPoint = false;

    float AttackSpeed = 0;
    float AttackSpeedClassUpIncrement = 0;
    float AttackSpeedPowerUpIncrement = 0;
    bool AttackSpeedDisplayPoint = true;

    float HP = 0;
    float HPPowerUpIncrement = 0;
    bool HPDisplayPoint = false;

    float MoveSpeed = 0;
    float MoveSpeedClassUpIncrement = 0;
    float MoveSpeedPowerUpIncrement = 0;
    bool MoveSpeedDisplayPoint = true;

    float AttackRange = 0;
    float AttackRangeClassUpIncrement = 0;
    float AttackRangePowerUpIncrement = 0;
    bool AttackRangeDisplayPoint = true;

    float SkillMana = 0;

    // Its meaning is the head's own. An Increment1 is added for each level, and an Increment2 multiplies.
    float SpecialStat = 0;
    float SpecialStatClassUpIncrement1 = 0;
    float SpecialStatClassUpIncrement2 = 0;
    float SpecialStatPowerUpIncrement1 = 0;
    float SpecialStatPowerUpIncrement2 = 0;
    float SpecialStatMergeLevelIncrement = 0;
    bool SpecialStatDisplayPoint = true;
    bool X100OnDisplaySpecialStat = true;
};

}  // namespace game
