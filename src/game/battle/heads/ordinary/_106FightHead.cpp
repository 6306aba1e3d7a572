// A boxer who slips a hit of any kind, with `SpecialStat` as the chance.
#include "game/battle/heads/HeadKit.h"

namespace game {

class _106FightHead : public LifeObjectMelee {
    void DecreaseHealth(Ref<LifeObjectBase> caster, float damage) override {
        if (Random::Value() > SpecialStat) return LifeObjectMelee::DecreaseHealth(caster, damage);
        PlaySound("Ingame_Head_Skill_Avoid");
        PlayEffect("ParticleFightEvasion", Position(), 1);
    }
};

REGISTER_COMPONENT(_106FightHead);

}  // namespace game
