// How a unit picks its target, turns to it and walks up to it.
#include "engine/animation/Tween.h"
#include "game/battle/stage/spawn/SpawnManager.h"
#include "game/battle/units/Battlefield.h"
#include "game/battle/units/LifeObjectBase.h"

namespace game {

const UnitList& LifeObjectBase::AllUnits() {
    return SpawnManager::LifeObjectList;
}

UnitList LifeObjectBase::FindNamesakes() const {
    return FindAll([this](const auto& unit) { return IsAllyOf(unit) && unit.Index == Index; });
}

Vec3 LifeObjectBase::DirectionTo(const GameEntity& other) const {
    return Normalized(Level(other.Position() - Position()));
}

bool LifeObjectBase::CanAct() const {
    return !isInStun && !IsPlacement();
}

bool LifeObjectBase::CanTakeTarget() const {
    return IsInAttackMode && !IsPlacement();
}

Ref<LifeObjectBase> LifeObjectBase::FindClosestEnemy() {
    if (!CanTakeTarget()) return nullptr;
    return FindNearest([this](const auto& unit) { return IsValidEnemy(unit); });
}

void LifeObjectBase::RefreshTargetEnemy() {
    const Ref<LifeObjectBase> previous = std::exchange(focusTarget, FindClosestEnemy());
    // Aim is lost only when the target really changes; finding the same enemy again keeps it.
    if (focusTarget != previous) isFocusDone = false;
}

Routine LifeObjectBase::EnumRefreshTargetEnemy() {
    while (true) {
        while (!CanAct() || IsActing()) co_await NextFrame();
        RefreshTargetEnemy();
        // StepWalk does nothing without a target, so the walk begun toward the last one has to be
        // ended here.
        if (!focusTarget) StopWalking();
        co_await Wait(refreshTargetInterval);
    }
}

// Needs a focusTarget, which it dereferences unchecked; StepWalk tests for one first.
bool LifeObjectBase::IsTargetInReach() const {
    return DistanceTo(*focusTarget) <= TargetRecognitionRange;
}

Routine LifeObjectBase::EnumRotateToFire() {
    while (true) {
        if (CanAct() && (turnsWhileActing || !IsActing())) StepTurn();
        co_await NextFrame();
    }
}

void LifeObjectBase::StepTurn() {
    if (focusTarget) TurnTowardTarget();
    // Worked out anew at each step, so it falls back to false when the target moves more than a
    // degree off or is gone.
    isFocusDone = IsFacingTarget(1);
}

bool LifeObjectBase::IsFacingTarget(float toleranceDegrees) const {
    return focusTarget && AngleBetween(object->Forward(), DirectionTo(*focusTarget)) < toleranceDegrees;
}

void LifeObjectBase::TurnTowardTarget() {
    const Quat facing = LookRotation(DirectionTo(*focusTarget));
    // Limits the turn by frame time: at a turn speed of 300, a frame of 0.02 seconds allows 6
    // degrees.
    object->SetRotation(RotateTowards(object->Rotation(), facing, Time::Delta() * turnSpeedToFire));
}

void LifeObjectBase::TurnToFace(Vec3 point, float seconds) {
    // The offset is levelled so that a higher or lower point does not tilt the unit.
    Tween::LookAt(this, Position() + Level(point - Position()), seconds);
}

Routine LifeObjectBase::EnumMoveTowardTarget() {
    while (true) {
        if (CanAct()) StepWalk();
        co_await NextFrame();
    }
}

void LifeObjectBase::StepWalk() {
    if (!IsActing() && focusTarget && !IsTargetInReach()) WalkToTarget();
}

void LifeObjectBase::WalkToTarget() {
    // Must come first, because SetNavMeshDestination ignores the call while the agent is disabled.
    // As this repeats each frame out of reach, the destination follows a moving target.
    UnObstaclize();
    SetNavMeshDestination(focusTarget->Position());
}

}  // namespace game
