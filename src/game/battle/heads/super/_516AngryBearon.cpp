// What is left of Bearon. Nobody can aim at it or harm it, but it burns itself out in `SpecialStat` seconds.
#include "game/battle/heads/HeadKit.h"

namespace game {

class _516AngryBearon : public LifeObjectMelee {
public:
    void InitHead(Ref<SpawnManager> spawner, Ref<LifeObjectModel> model) override {
        LifeObjectMelee::InitHead(spawner, model);
        PlaySound("Ingame_SuperHead_Skill_BearonBurn");
        BurnLater();
    }

    // Its own fire burns on through its invincibility, and after the fight.
    void DecreaseHealth(Ref<LifeObjectBase> caster, float damage) override {
        if (caster != this) return;
        const std::optional<float> harm = AbsorbWithShield(damage);
        if (!harm) return;
        HP -= *harm;
        ShowHit();
        refreshStatBar();
        if (HP <= 0) DeadObject(false);
    }

private:
    static constexpr float burnInterval = 0.1f;

    void BurnLater() {
        CallLater("AngryBearonDebuff", burnInterval, [this] { AngryBearonDebuff(); });
    }

    void AngryBearonDebuff() {
        if (IsDead) return;
        StartUnTouchable(false);
        DecreaseHealth(this, OriginHP * burnInterval / SpecialStat);
        BurnLater();
    }
};

REGISTER_COMPONENT(_516AngryBearon);

}  // namespace game
