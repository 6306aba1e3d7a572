// Barbaron opens every fight with a roar. The heads on the cells beside his attack faster for the round, by
// `SpecialStat` of their own speed.
#include "game/battle/heads/HeadKit.h"
#include "game/battle/stage/board/Panel.h"
#include "game/battle/stage/spawn/SpawnManager.h"

namespace game {

class _511Barbaron : public LifeObjectMelee {
public:
    void Bind(Binder& bind) override {
        LifeObjectMelee::Bind(bind);
        bind.Field("particleSkillBuff", particleSkillBuff);
    }

    bool StartWave() override {
        StartSkillAction();
        PlaySound("Ingame_SuperHead_Skill_Barbaron");
        StartBuff(SpawnManager::GetAroundHead(*Panel));
        return true;
    }

private:
    void StartBuff(const UnitList& neighbours) {
        particleSkillBuff->Play();
        for (const auto& unit : neighbours) {
            if (unit->HasOfficialAttackSpeed) unit->AddBuff(AttackSpeedBuff(unit, SpecialStat));
        }
    }

    Ref<ParticleSystem> particleSkillBuff;
};

REGISTER_COMPONENT(_511Barbaron);

}  // namespace game
