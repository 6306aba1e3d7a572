/*
 * Drops the rock by tween, with the zone's radius, the effect and the marker all sized from one
 * range. `ExplodeScale` must be set before `BulletMove` runs, since the marker grows by it.
 * Landing and hiding both end in `RemoveMarker`.
 */
#include "game/battle/units/projectiles/BulletMeteor.h"

#include "game/battle/stage/pools/ObjectPoolManager.h"
#include "game/battle/units/projectiles/BulletZones.h"

namespace game {

REGISTER_COMPONENT(BulletMeteor);

void BulletMeteor::OnCreated() {
    BulletBase::OnCreated();
    // Read before any shot resizes the zone, so that a reused rock does not scale from its last
    // blast.
    authoredRadius = TriggerDamageZone->GetSphereColliderRadius();
}

void BulletMeteor::OnHidden() {
    BulletBase::OnHidden();
    fall.Kill();
    RemoveMarker();
}

void BulletMeteor::InitBullet(Ref<LifeObjectBase> owner, Ref<LifeObjectBase> target, Vec3 firePos, float harm,
                              float harmRange) {
    // With an authored radius of 2, a range of 3 gives 1.5, and the marker grows to a scale of 3.
    ExplodeScale = harmRange / authoredRadius;
    TriggerDamageZone->SetSphereColliderRadius(harmRange);
    InitBullet(owner, target, firePos, harm);
}

Routine BulletMeteor::BulletMove() {
    constexpr float fallTime = 2;
    object->SetPosition(targetPosition + Vec3(bulletOwner->IsEnemy ? 25 : -25, 25, 0));
    object->LookAt(targetPosition);
    fall = Tween::Sequence(this).Append(Tween::Move(this, targetPosition, fallTime).Ease(Ease::InSine));

    marker = ObjectPoolManager::instance->GetPoolObject("MeteorZone");
    if (marker) {
        marker->SetPosition(targetPosition);
        marker->SetLocalScale(0);
        marker->Show();
        fall.Join(Tween::Scale(marker, 2 * ExplodeScale, fallTime));
    }
    fall.OnComplete([this] {
        RemoveMarker();
        HarmMulti();
    });
    co_return;
}

void BulletMeteor::RemoveMarker() {
    // The member is emptied first, so a second call finds nothing to hide.
    if (const Ref<Object> shown = std::exchange(marker, nullptr)) shown->Hide();
}

}  // namespace game
