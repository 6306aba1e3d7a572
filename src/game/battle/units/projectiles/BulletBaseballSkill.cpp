// A ball that bounces from enemy to enemy `shiftCount` times, hitting harder as the bounces run out.
#include "game/battle/units/projectiles/BulletNormal.h"

namespace game {

// Replaces the single hit with a chain: each touch harms, picks the next target and flies on, and
// the flight ends when the bounces or the targets run out.
class BulletBaseballSkill : public BulletNormal {
    void Bind(Binder& bind) override {
        BulletNormal::Bind(bind);
        bind.Field("shiftCount", shiftCount);
    }

    void InitBullet(Ref<LifeObjectBase> owner, Ref<LifeObjectBase> target, Vec3 firePos, float harm) override {
        // Reset before the base launch, because a pooled ball still holds the last flight's count
        // and hits.
        bouncesLeft = shiftCount;
        hitObjects.clear();
        BulletNormal::InitBullet(owner, target, firePos, harm);
    }

    Routine BulletMove() override {
        while (true) {
            // With its target dead or gone, it keeps its last direction.
            Fly(bulletTarget && !bulletTarget->IsDead ? DirectionToTarget() : moveDirectionNormalVector);
            co_await NextFrame();
        }
    }

    void HarmSingle(Ref<LifeObjectBase> other) override {
        const bool isLastHit = bouncesLeft == 0;
        if (!isLastHit) --bouncesLeft;
        // With a `shiftCount` of 3 the four hits deal 0.8, 0.9, 1 and 1 times the damage; five or
        // more bounces left give the floor of 0.5.
        other->DecreaseHealth(bulletOwner, damage * std::max(1 - 0.1f * static_cast<float>(bouncesLeft), 0.5f));
        hitObjects.push_back(bulletTarget);

        bulletTarget = isLastHit ? nullptr : FindNextTarget();
        if (!bulletTarget) return BulletHit(false);
        Fly(DirectionToTarget());
    }

    // Among three enemies or more it never returns to one that it has hit.
    Ref<LifeObjectBase> FindNextTarget() const {
        const auto isEnemy = [this](const auto& unit) { return bulletOwner->IsTouchableEnemy(unit); };
        // Counted anew at each bounce, so deaths can bring the number below three and make units
        // already hit eligible again.
        const bool mayReturn = LifeObjectBase::FindAll(isEnemy).size() < 3;
        return LifeObjectBase::FindNearestTo(Position(), [&](LifeObjectBase& unit) {
            return isEnemy(unit) && (mayReturn || std::ranges::count(hitObjects, Ref(unit)) == 0);
        });
    }

    int shiftCount = 0;
    int bouncesLeft = 0;
    UnitList hitObjects;
};

REGISTER_COMPONENT(BulletBaseballSkill);

}  // namespace game
