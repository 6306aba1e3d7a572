#include "game/battle/units/projectiles/BulletParabola.h"

namespace game {

REGISTER_COMPONENT(BulletParabola);
REGISTER_COMPONENT(BulletMissile);

Vec3 BulletParabola::Parabola(Vec3 start, Vec3 end, float height, float t) {
    Vec3 point = Lerp(start, end, Clamp01(t));
    point.y = std::max(point.y + 4 * height * t * (1 - t), 0.0f);
    return point;
}

void BulletParabola::Bind(Binder& bind) {
    BulletBase::Bind(bind);
    bind.Field("height", height);
    bind.Field("isLookAtFallingDirection", isLookAtFallingDirection);
}

// It moves at the end of the frame, so that its zones have been tested at a spot before the floor check acts on it.
Routine BulletParabola::BulletMove() {
    const float timeToFloor = std::max(FlightDistance() / BulletSpeed, Time::Step);
    const float top = glm::distance(firePosition, targetPosition) * height;
    for (float time = 0;;) {
        co_await EndOfFrame();
        time += Time::Delta();
        const Vec3 next = Parabola(firePosition, targetPosition, top, time / timeToFloor);
        if (isLookAtFallingDirection && next != Position()) object->LookAt(next);
        object->SetPosition(next);
    }
}

void BulletMissile::InitBullet(Ref<LifeObjectBase> owner, Ref<LifeObjectBase> target, Vec3 firePos, float harm,
                               bool isFirstBullet) {
    InitBullet(owner, target, firePos, harm);
    if (isFirstBullet) return;
    targetPosition.x += Random::Range(-3.0f, 3.0f);
    targetPosition.z += Random::Range(-3.0f, 3.0f);
}

}  // namespace game
