// A boss whom only melee heads can hurt, and who now and then throws their blow back at them.
#include "game/battle/heads/boss/HeavyHitter.h"

namespace game {

class _1506HeadOfGuard : public HeavyHitter {
public:
    void DecreaseHealth(Ref<LifeObjectBase> caster, float damage) override {
        if (!caster.As<LifeObjectMelee>()) return;
        if (Random::Value() > reflectChance) return HeavyHitter::DecreaseHealth(caster, damage);

        const Vec3 toCaster = DirectionTo(*caster);
        if (const auto mirror = PlayEffect("HeadOfGuardSkill", Position() + toCaster * 1.5f + Up, 2)) {
            mirror->SetRotation(LookRotation(toCaster));
        }
        caster->DecreaseHealth(this, damage);
        PlaySound("Ingame_SuperDevil_Skill_Guards");
    }

private:
    static constexpr float reflectChance = 0.1f;
};

REGISTER_COMPONENT(_1506HeadOfGuard);

}  // namespace game
