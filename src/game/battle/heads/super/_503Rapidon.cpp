// At full mana Rapidon vanishes, and reappears behind the enemy with the least health. For `SpecialStat` seconds she is
// then a ghost, whom nobody picks as a target.
#include "game/battle/heads/HeadKit.h"

namespace game {

// StartSkillAction fixes the landing spot and schedules both halves of the jump: model and
// collider go after 0.05 seconds and return after 0.3. She is untouchable from the cast until
// FlashAppear, where the ghost buff takes over.
class _503Rapidon : public LifeObjectMelee {
public:
    // Compares plain health, not shares of it: a unit with 90 of 1000 is chosen before one with
    // 100 of 100.
    Ref<LifeObjectBase> FindSkillTarget() override {
        return FindLowest([this](const auto& unit) { return IsTouchableEnemy(unit); },
                          [](const auto& unit) { return unit.HP; });
    }

    void StartSkillAction() override {
        LifeObjectMelee::StartSkillAction();
        const auto target = FindSkillTarget();
        if (!target) return;

        PlayEffect("PrefabParticleFlash", Position(), 2);
        PlaySound("Ingame_SuperHead_Skill_Rapidon");
        StartUnTouchable(true);
        tempLookAtPos = Level(target->Position());
        // Two units behind the target's back: for one at (4, 0, 5) facing +z this is (4, 0, 3),
        // before InsideWorld has its say.
        tempPos = InsideWorld(tempLookAtPos - Level(target->object->Forward()) * 2.0f);
        SetCurrentMana(0);
        CallLater("FlashDisAppear", 0.05f, [this] { FlashDisAppear(); });
        CallLater("FlashAppear", 0.3f, [this] { FlashAppear(); });
    }

private:
    void FlashDisAppear() {
        if (IsPlacement() || IsDead) return;
        MakeModelInvisible();
        SetCollider(false);
    }

    void FlashAppear() {
        // Placement may have begun, or she may have died, during the delay.
        if (IsPlacement() || IsDead) return;
        MakeModelVisible();
        SetCollider(true);
        EndUnTouchable();
        AddBuff({
            .StatusName = "RapidonSkillBuff",
            .BuffTime = SpecialStat,
            .ActionActivate = [this] { EnableGhost(); },
            .ActionInActivate = [this] { DisableGhost(); },
        });
        PlayEffect("PrefabParticleFlash", tempPos, 2);
        NavMeshWarp(tempPos);
        // Turns her after the warp, since the direction depends on where she stands.
        object->LookAt(tempLookAtPos);
        Model->RefreshModel();
        isInSkillAction = false;
    }

    Vec3 tempPos{0};
    Vec3 tempLookAtPos{0};
};

REGISTER_COMPONENT(_503Rapidon);

}  // namespace game
