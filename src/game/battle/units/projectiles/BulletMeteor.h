// A rock that falls from the sky behind its caster's lines. A marker grows on the ground for two seconds, and then
// every enemy on it is harmed.
#pragma once

#include "game/battle/units/projectiles/BulletBase.h"

namespace game {

class BulletMeteor : public BulletBase {
public:
    using BulletBase::InitBullet;
    void InitBullet(Ref<LifeObjectBase> owner, Ref<LifeObjectBase> target, Vec3 firePos, float harm, float harmRange);

protected:
    void OnCreated() override;
    void OnHidden() override;
    Routine BulletMove() override;

private:
    void RemoveMarker();

    // The blast that its effect and its marker were drawn for.
    float authoredRadius = 1;
    Ref<Object> marker;
    Tween fall;
};

}  // namespace game
