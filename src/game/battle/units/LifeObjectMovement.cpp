// A unit's hopping gait, its standing and walking, its opening jump, and the pushes it takes.
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "game/battle/stage/board/Panel.h"
#include "game/battle/stage/world/WorldManager.h"
#include "game/battle/units/Battlefield.h"
#include "game/battle/units/LifeObjectBase.h"
#include "game/battle/units/model/LifeObjectModel.h"

namespace game {
namespace {

// Seconds of a hop's rise, and of its fall.
constexpr float hopInterval = 0.35f;
// The share of a push that is spent each second.
constexpr float pushDecay = 3.5f;

// The circular in-out curve from `from` to `from + swing`.
float HopEase(float time, float from, float swing, float duration) {
    const float x = time / (duration * 0.5f);
    if (x < 1) return from - swing / 2 * (std::sqrt(std::max(1 - x * x, 0.0f)) - 1);
    return from + swing / 2 * (std::sqrt(std::max(1 - (x - 2) * (x - 2), 0.0f)) + 1);
}

// Roughly its inverse, and not a number above the middle of the swing.
float UnEase(float height, float from, float swing, float duration) {
    return duration * 0.5f * std::sqrt(1 - std::exp2((height - from) * 2 / swing - 1));
}

}  // namespace

void LifeObjectBase::Obstaclize() {
    Model->StartMoveToGround();
    IsMoving = false;
    NavMeshAgent->enabled = false;
    NavMeshObstacle->enabled = true;
}

void LifeObjectBase::UnObstaclize() {
    if (std::exchange(NavMeshObstacle->enabled, false)) WorldManager::instance->BuildNavMesh();
    NavMeshAgent->enabled = true;
}

void LifeObjectBase::LeaveNavMesh() {
    NavMeshAgent->enabled = NavMeshObstacle->enabled = false;
}

void LifeObjectBase::SetNavMeshDestination(Vec3 position) {
    if (!IsDead && NavMeshAgent->enabled) NavMeshAgent->SetDestination(position);
}

void LifeObjectBase::NavMeshWarp(Vec3 position) {
    NavMeshAgent->Warp(position);
}

void LifeObjectBase::SetMovementSpeed(float value) {
    NavMeshAgent->speed = movementSpeed = MaxSpeed = value;
}

Routine LifeObjectBase::EnumCheckMove() {
    while (true) {
        if (CanAct() && !isInSkillAction && Time::Delta() > 0) {
            const Vec3 position = Position();
            IsMoving = glm::distance(position, std::exchange(previousPosition, position)) / Time::Delta() > 0.001f;
            animator->SetBool("move", IsMoving);
        }
        co_await NextFrame();
    }
}

// Answers whether it has just landed.
bool LifeObjectBase::AdvanceHop() {
    if (std::isnan(t)) t = 0;
    const bool landed = t < 0;
    if (landed) {
        t = 0;
        direciton = 1;
        PlayEffect("ParticleMove", Position() + Up * 0.2f, 1);
    } else if (t > hopInterval) {
        t = hopInterval;
        direciton = -1;
    }
    t += Time::Delta() * static_cast<float>(direciton);
    return landed;
}

Routine LifeObjectBase::MoveY() {
    while (true) {
        if (IsMoving && CanAct()) {
            Model->StopMoveToGround();
            if (AdvanceHop()) PlaySound("Ingame_Head_Common_Move");
            NavMeshAgent->speed = HopEase(t, MinSpeed, MaxSpeed, hopInterval);
            Model->SetY(NavMeshAgent->speed);
        }
        co_await NextFrame();
    }
}

Routine LifeObjectBase::JumpY() {
    Model->StopMoveToGround();
    while (true) {
        AdvanceHop();
        Model->SetY(HopEase(t, MinSpeed, MaxSpeed, 0.5f));
        co_await NextFrame();
    }
}

void LifeObjectBase::SetCurrentT() {
    t = UnEase(Model->GetY(), MinSpeed, MaxSpeed, hopInterval);
}

void LifeObjectBase::SetJumpPosition(Vec3 position) {
    jumpPosition = position;
    IsJumpAvailable = true;
}

void LifeObjectBase::Jump() {
    StopRoutine("EnumCheckMove");
    IsInAttackMode = false;
    StartUnTouchable(true);
    animator->SetBool("jump", true);
    const float duration = Random::Range(1.0f, 1.5f);
    const float height = Random::Range(2.5f, 7.5f);
    Model->StartJump();
    PlaySound("Ingame_Head_Skill_Jump");
    Tween::Jump(this, jumpPosition, height, duration).OnComplete([this] { Land(); });
}

void LifeObjectBase::Land() {
    IsInAttackMode = true;
    animator->SetBool("jump", false);
    NavMeshWarp(jumpPosition);
    Model->EndJump();
    // It may have died in the air, or the round may be over.
    if (IsDead || IsPlacement()) return;
    EndUnTouchable();
    StartRoutine("EnumCheckMove", EnumCheckMove());
}

void LifeObjectBase::ReturnToPanel() {
    // A jump or a dash may have outlasted the fight.
    Tween::Kill(this);
    NavMeshWarp(Panel->object->Position());
    object->LookAt(Position() + Vec3(IsEnemy ? -1 : 1, 0, 0));
}

void LifeObjectBase::AddExplosionForce(Vec3 origin, float force) {
    // Level, or a blast from above would leave the unit under the floor for good.
    TotalExplosionForce += Normalized(Level(Position() - origin)) * force;
}

Routine LifeObjectBase::EnumExplosionForce() {
    while (true) {
        if (glm::length(TotalExplosionForce) > 0.1f) {
            const Vec3 step = TotalExplosionForce * (Time::Delta() * pushDecay);
            object->SetPosition(InsideWorld(Position() + step));
            TotalExplosionForce -= step;
        }
        co_await NextFrame();
    }
}

}  // namespace game
