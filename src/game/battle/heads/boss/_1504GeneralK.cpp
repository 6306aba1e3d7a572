// A boss who spins through his target like a saw, cutting all that he passes.
#include "game/battle/heads/HeadKit.h"

namespace game {

// For the length of the dash the skill takes over his movement: StartSkillAction stops the usual
// turning and move-check routines and runs a tween with two routines of its own, and EndDash swaps
// them back.
class _1504GeneralK : public LifeObjectMelee {
public:
    void Bind(Binder& bind) override {
        LifeObjectMelee::Bind(bind);
        bind.Field("particleSkill", particleSkill);
        bind.Field("triggerColliderSkillDamageZone", triggerColliderSkillDamageZone);
        // EndSkillAction is reached by this name, from EndDash and from a start without a target,
        // so it has to work even when the particles never played.
        bind.Action("SkillEnd", &_1504GeneralK::EndSkillAction);
    }

    void StartSkillAction() override {
        // Leaves before the mana is emptied or any routine is stopped.
        if (!focusTarget) return EndSkillAction();
        particleSkill->Play();
        PlaySound("Ingame_SuperDevil_Skill_GenK");
        // The end lies beyond the target, so he passes through it; the overshot point is then kept
        // inside the world.
        const Vec3 dashEnd = InsideWorld(focusTarget->Position() + DirectionTo(*focusTarget) * overshoot);
        // Worked out now and captured by value, so the end of the dash doesn't depend on the
        // target still being there.
        const Vec3 lookPoint = focusTarget->object->ToWorld({0, 0, -5});

        LifeObjectMelee::StartSkillAction();
        SetCurrentMana(0);
        StopRoutine("EnumRotateToFire");
        StopRoutine("EnumCheckMove");
        IsInAttackMode = false;
        Tween::Move(this, dashEnd, dashTime).OnComplete([this, lookPoint] { EndDash(lookPoint); });
        StartRoutine("EnumRotate", EnumRotate());
        StartRoutine("EnumSkillDamage", EnumSkillDamage());
    }

    void SkillMidPoint() override {
        LifeObjectMelee::SkillMidPoint();
        triggerColliderSkillDamageZone->HarmEnemies(attackPower);
    }

    void EndSkillAction() override {
        LifeObjectMelee::EndSkillAction();
        particleSkill->Stop();
    }

private:
    static constexpr float overshoot = 3;
    static constexpr float dashTime = 1;
    static constexpr float spinSpeed = 1500;
    // Over a dash of 1 second this makes about ten cuts of 0.3, so an enemy in the hit zone
    // throughout takes about three times attackPower.
    static constexpr float cutInterval = 0.1f;
    static constexpr float cutShare = 0.3f;

    Routine EnumRotate() {
        while (true) {
            // Scaled by frame time, so the spin is equally fast at any frame rate.
            object->SetRotation(object->Rotation() * Euler(Up * (spinSpeed * Time::Delta())));
            co_await NextFrame();
        }
    }

    Routine EnumSkillDamage() {
        while (true) {
            HitZone().HarmEnemies(attackPower * cutShare);
            co_await Wait(cutInterval);
        }
    }

    void EndDash(Vec3 lookPoint) {
        IsInAttackMode = true;
        // Both loops are endless and stop only by name, so the names must match those they were
        // started under.
        StopRoutine("EnumRotate");
        StopRoutine("EnumSkillDamage");
        EndSkillAction();
        object->LookAt(Position() + Level(lookPoint - Position()));
        // The clean-up above runs in any case, but a dead boss or a finished fight must not get
        // its routines back.
        if (IsDead || IsPlacement()) return;
        StartRoutine("EnumRotateToFire", EnumRotateToFire());
        StartRoutine("EnumCheckMove", EnumCheckMove());
        UnObstaclize();
    }

    Ref<ParticleSystem> particleSkill;
    Ref<TriggerCollider> triggerColliderSkillDamageZone;
};

REGISTER_COMPONENT(_1504GeneralK);

}  // namespace game
