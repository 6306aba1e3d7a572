// Sets fire to every enemy before it. A burn deals its attack power four times over three seconds, and burns stack.
#include "game/battle/heads/HeadKit.h"

namespace game {

class _306FlameThrower : public LifeObjectMelee {
    void HarmHitZone() override {
        IncreaseMana();
        PlayEffect("FlameJet", *object, 1);
        for (const auto& enemy : DamageZone().Enemies()) {
            const auto burn = [self = Ref(this), enemy] {
                if (self) enemy->DecreaseHealth(self, self->attackPower);
            };
            enemy->AddTick({.StatusName = "TickBurn", .IsOverlapBuff = true, .TickCount = 3, .ActionTickEvent = burn});
        }
    }
};

REGISTER_COMPONENT(_306FlameThrower);

}  // namespace game
