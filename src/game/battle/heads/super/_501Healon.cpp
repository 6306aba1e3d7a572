// Healon walks up to whoever is hurt. Each of her attacks heals every ally around her, and herself, by `SpecialStat` of
// their full health.
#include "game/battle/heads/HeadKit.h"

namespace game {

class _501Healon : public LifeObjectPriest {
public:
    _501Healon() { turnsWhileActing = true; }

    void AttackMidPoint() override {
        LifeObjectPriest::AttackMidPoint();
        if (const auto bloom = PlayEffect("ParticleSkillActivate", Position(), 1)) {
            bloom->SetLocalScale(0);
            Tween::Scale(bloom, 1, 1);
        }
        for (const auto& ally : TriggerRange->Allies()) {
            ally->IncreaseHealth(this, ally->OriginHP * SpecialStat);
            PlayEffect("PrefabParticleHealonHealed", ally->Position(), 2);
        }
        IncreaseHealth(this, OriginHP * SpecialStat);
    }

    void Revive() override {
        LifeObjectPriest::Revive();
        TriggerRange->ClearCollider();
    }

protected:
    bool WantsToSupport(const LifeObjectBase& ally) const override { return ally.IsInjured(); }
    bool IsReadyToStrike() const override { return LifeObjectPriest::IsReadyToStrike() && isFocusDone; }
};

REGISTER_COMPONENT(_501Healon);

}  // namespace game
