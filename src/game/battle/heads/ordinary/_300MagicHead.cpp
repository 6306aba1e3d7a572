// A wizard who calls down a meteor on his target. `SpecialStat` is the radius of its blast.
#include "game/battle/heads/HeadKit.h"
#include "game/battle/units/projectiles/BulletMeteor.h"

namespace game {

class _300MagicHead : public LifeObjectRange {
    void AttackMidPoint() override {
        if (!focusTarget) return;
        IncreaseMana();
        Fire<BulletMeteor>(PrefabBullet, attackPower, SpecialStat);
        PlaySound("Ingame_Head_MagicMeteo");
    }
};

REGISTER_COMPONENT(_300MagicHead);

}  // namespace game
