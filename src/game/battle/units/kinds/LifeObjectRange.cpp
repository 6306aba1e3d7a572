/*
 * Takes its range from the head's stats and, at the middle of the attack, turns the current target
 * into a projectile's target. The harm itself is left to the projectile.
 */
#include "game/battle/units/kinds/LifeObjectRange.h"

#include "game/battle/units/Battlefield.h"
#include "game/data/tables/Head.h"

namespace game {

REGISTER_COMPONENT(LifeObjectRange);

void LifeObjectRange::Bind(Binder& bind) {
    LifeObjectBase::Bind(bind);
    bind.Field("prefabParticleBulletFireName", prefabParticleBulletFireName);
    bind.Field("FirePos", FirePos);
    bind.Field("PrefabBullet", PrefabBullet);
}

void LifeObjectRange::onSetStat(const Head& head, int power, int cardClass, Region region) {
    LifeObjectBase::onSetStat(head, power, cardClass, region);
    TargetRecognitionRange = head.GetAttackRange(power, cardClass, MergeLevel);
}

void LifeObjectRange::AttackMidPoint() {
    // The target can be gone by mid-attack. InitBullet reads its position at once, so without one
    // there is no shot and no mana.
    if (!focusTarget) return;
    LifeObjectBase::AttackMidPoint();
    IncreaseMana();
    Fire(PrefabBullet, attackPower);
    if (!prefabParticleBulletFireName.empty()) PlayEffect(prefabParticleBulletFireName, *FirePos, 1);
}

}  // namespace game
