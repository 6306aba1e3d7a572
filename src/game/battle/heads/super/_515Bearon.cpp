// When Bearon falls he bursts, throwing back friend and foe, and his burning rage fights on in his place.
#include "game/battle/heads/HeadKit.h"
#include "game/data/tables/LocalDataBase.h"

namespace game {

class _515Bearon : public LifeObjectMelee {
public:
    void Bind(Binder& bind) override {
        LifeObjectMelee::Bind(bind);
        bind.Required("summonHead", summonHead);
    }

    void InitHead(Ref<SpawnManager> spawner, Ref<LifeObjectModel> model) override {
        // Ahead of the check for an emptied side, which must see what he leaves.
        BaseDeadDelegate.Subscribe(this, [this] { Burst(); });
        LifeObjectMelee::InitHead(spawner, model);
    }

private:
    void Burst() {
        for (const auto& unit : FindAll([this](const auto& each) { return DistanceTo(each) <= 5; })) {
            unit->AddExplosionForce(Position(), 3);
        }
        ShakeCamera(1);
        PlaySound("Ingame_SuperHead_Skill_BearonExplode");
        PlayEffect("PrefabParticleBearonDead", Position(), 1);

        // He may have fallen in mid-air, on Capton's hook.
        const auto rage = Summon(*LocalDataBase::instance->FindHead(summonHead), Level(Position()), MergeLevel);
        rage->object->SetRotation(object->Rotation());
        rage->PlaySpawn();
        rage->NoRevive = true;
        rage->StartUnTouchable(true);
        rage->CallLater("EndUnTouchable", 0.1f, [rage] { rage->EndUnTouchable(); });
        rage->StartInvincible();
    }

    // The head number of his rage.
    int summonHead = 0;
};

REGISTER_COMPONENT(_515Bearon);

}  // namespace game
