// A walking bomb: it runs up to an enemy, goes off with its first blow, and is gone.
#include "game/battle/units/Battlefield.h"
#include "game/battle/units/kinds/LifeObjectMelee.h"

namespace game {

class BoomHead : public LifeObjectMelee {
public:
    void Bind(Binder& bind) override {
        LifeObjectMelee::Bind(bind);
        bind.Field("transformExplosionPosition", transformExplosionPosition);
    }

    void AttackMidPoint() override {
        LifeObjectMelee::AttackMidPoint();
        PlayEffect("ParticleBombHeadAttack", transformExplosionPosition->Position(), 1);
        DeadObject(false);
    }

protected:
    void EngageTarget() override {
        if (IsTargetInReach()) Obstaclize();
        LifeObjectMelee::EngageTarget();
    }

private:
    Ref<Object> transformExplosionPosition;
};

REGISTER_COMPONENT(BoomHead);

}  // namespace game
