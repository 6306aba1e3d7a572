// Macon has no trick but his mace, each blow of which shakes the ground.
#include "game/battle/heads/HeadKit.h"

namespace game {

class _505Macon : public LifeObjectMelee {
public:
    void Bind(Binder& bind) override {
        LifeObjectMelee::Bind(bind);
        bind.Field("particleAttack", particleAttack);
    }

    void AttackMidPoint() override {
        LifeObjectMelee::AttackMidPoint();
        particleAttack->Play();
    }

    void EndAttackAction() override {
        LifeObjectMelee::EndAttackAction();
        particleAttack->Stop();
    }

private:
    Ref<ParticleSystem> particleAttack;
};

REGISTER_COMPONENT(_505Macon);

}  // namespace game
