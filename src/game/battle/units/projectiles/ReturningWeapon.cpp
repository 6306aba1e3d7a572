/*
 * Flies the weapon home as a projectile whose shooter and target are both the thrower, and whose
 * damage is 0. The straight and the arced flight each turn their harm method into a catch through
 * `HandOver`. The skill variants differ only in their answer to `IsSkillThrow`.
 */
#include "game/battle/units/projectiles/ReturningWeapon.h"

#include "game/battle/heads/super/_509Thrown.h"
#include "game/battle/units/projectiles/BulletParabola.h"
#include "game/battle/units/projectiles/BulletThrown.h"

namespace game {

void ReturningWeapon::HandOver(Ref<LifeObjectBase> catcher) const {
    if (!catcher) return;
    PlayEffect("PrefabParticleThrownReceive", catcher->Position(), 0.5f);
    // Any other catcher gets the effect and nothing more.
    if (const auto thrower = catcher.As<_509Thrown>()) {
        thrower->ReturnWeapon();
        if (IsSkillThrow()) thrower->SpeedUp();
    }
}

class PrefabBulletThrown : public BulletGuided, public ReturningWeapon {
    void ReturnTo(Ref<LifeObjectBase> thrower, float bonusSpeed) override {
        // Set before `InitBullet`, so that the launch already has this flight's speed.
        BulletSpeed = std::min(BulletThrown::MaxSpeed, templateSpeed + bonusSpeed);
        InitBullet(thrower, thrower, Position(), 0);
    }

    void HarmSingle(Ref<LifeObjectBase>) override {
        HandOver(bulletTarget);
        BulletHit(false);
    }
};

class PrefabSkillBulletThrown : public PrefabBulletThrown {
    bool IsSkillThrow() const override { return true; }
};

class PrefabBulletThrownParabola : public BulletParabola, public ReturningWeapon {
    void ReturnTo(Ref<LifeObjectBase> thrower, float bonusSpeed) override {
        BulletSpeed = templateSpeed + bonusSpeed;
        InitBullet(thrower, thrower, Position(), 0);
    }

    // Shooter and target are the same unit here, so the inherited distance between them would not
    // measure the flight.
    float FlightDistance() const override { return glm::distance(firePosition, targetPosition); }

    // The arc's end follows the thrower.
    void Update() override {
        // Only the end moves: the flight time was fixed at launch. If the thrower is gone, the
        // last spot stays.
        if (bulletTarget) targetPosition = bulletTarget->Position();
    }

    // Harms nobody, and does not ask who is in the zone.
    void HarmMulti() override { HandOver(bulletTarget); }
};

class PrefabSkillBulletThrownParabola : public PrefabBulletThrownParabola {
    bool IsSkillThrow() const override { return true; }
};

REGISTER_COMPONENT(PrefabBulletThrown);
REGISTER_COMPONENT(PrefabSkillBulletThrown);
REGISTER_COMPONENT(PrefabBulletThrownParabola);
REGISTER_COMPONENT(PrefabSkillBulletThrownParabola);

}  // namespace game
