// A shield bearer: it bashes its target once as it raises its shield, and holds that pose for as long as the target
// stands before it.
#include "game/battle/units/Battlefield.h"
#include "game/battle/units/kinds/LifeObjectMelee.h"
#include "game/battle/units/zones/TriggerCollider.h"

namespace game {

class HeadShield : public LifeObjectMelee {
public:
    HeadShield() { turnsWhileActing = true; }

    void Bind(Binder& bind) override {
        LifeObjectMelee::Bind(bind);
        bind.Action("StopAttack", &HeadShield::StopAttack);
    }

    // Lets go of the pose.
    void StopAttack() { StartAttackAnimation(); }

    void AttackMidPoint() override {
        LifeObjectMelee::AttackMidPoint();
        StopAttackAnimation();
    }

protected:
    void PlayHitSound() override { PlaySound("Ingame_Head_Shielding"); }

    // No cooldown: the held pose is what keeps it from striking again.
    void StepAttack() override {
        if (TryUntargetedSkill()) return;
        if (focusTarget && IsTargetInReach() && IsInAttackMode && isFocusDone) {
            if (!isInAttackAction) Attack();
            return;
        }
        if (focusTarget && !isInAttackAction && HitZone().CheckHasEnemyInCollider()) TurnTowardTarget();
        StopAttack();
    }
};

REGISTER_COMPONENT(HeadShield);

}  // namespace game
