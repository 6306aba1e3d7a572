// The last boss. At full mana he opens a portal, out of which steps a gatekeeper, wounded and wide awake.
#include "game/battle/heads/boss/_1501SleepingGatekeeper.h"
#include "game/battle/stage/spawn/EnemySpawnManager.h"
#include "game/data/tables/LocalDataBase.h"

namespace game {

class _1507GreatCommander : public LifeObjectRange {
public:
    void Bind(Binder& bind) override {
        LifeObjectRange::Bind(bind);
        bind.Required("summonHead", summonHead);
        bind.Required("particleSkillPortal", particleSkillPortal);
        bind.Field("particleSkillActivate", particleSkillActivate);
    }

    bool CheckHasSkillTarget() override { return true; }

    void SkillMidPoint() override {
        LifeObjectRange::SkillMidPoint();
        PlaySound("Ingame_SuperDevil_Skill_Commander");
        particleSkillActivate->Play();
        ShakeCamera(1);

        const Ref<Object> portal = particleSkillPortal.Instantiate();
        portal->SetLocalScale(0);
        portal->SetPosition(portalPoint);
        Tween::Sequence(portal)
            .Append(Tween::Scale(portal, 1, 1))
            .Call([head = summonHead, way = portal->Forward()] { SummonGatekeeper(head, way); })
            .Interval(1)
            .Append(Tween::Scale(portal, 0, 1))
            .OnComplete([portal] { portal->Destroy(); });
    }

private:
    static constexpr Vec3 summonPoint{12, 0, 0};
    // In line with the summon point, as the camera sees it.
    static constexpr Vec3 portalPoint{11.47f, 5, -5.4f};

    // The portal stands on the enemy's half, so he is theirs whoever opened it.
    static void SummonGatekeeper(int headIndex, Vec3 way) {
        // The fight may have ended while the portal opened.
        if (IsPlacement()) return;
        const Head& head = *LocalDataBase::instance->FindHead(headIndex);
        const auto gatekeeper =
            EnemySpawnManager::instance->SummonLifeObject(head, summonPoint, 1, 0, 0).As<_1501SleepingGatekeeper>();
        gatekeeper->HP = gatekeeper->OriginHP * _1501SleepingGatekeeper::WakingHealth;
        gatekeeper->StepOutTo(summonPoint + way * 2.0f);
    }

    int summonHead = 0;
    Template particleSkillPortal;
    Ref<ParticleSystem> particleSkillActivate;
};

REGISTER_COMPONENT(_1507GreatCommander);

}  // namespace game
