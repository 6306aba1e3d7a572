// A thief who strikes twice with every attack, and robs a super head of `SpecialStat` mana.
#include "game/battle/heads/HeadKit.h"

namespace game {

class _107ThiefHead : public LifeObjectMelee {
    void AttackMidPoint() override {
        LifeObjectMelee::AttackMidPoint();
        HarmHitZone();
        RobMana();
    }

    void RobMana() {
        if (!focusTarget || !focusTarget->IsSuperHead || focusTarget->CurrentMana() < 1) return;
        PlaySound("Ingame_Head_Skill_RobMana");
        focusTarget->DecreaseMana(SpecialStat);
    }
};

REGISTER_COMPONENT(_107ThiefHead);

}  // namespace game
