// At full mana Chaoson's shot makes puppets of up to `SpecialStat` enemies; SkillBulletChaoson does the turning.
#include "game/battle/heads/HeadKit.h"

namespace game {

class _510Chaoson : public LifeObjectRange {
public:
    void Bind(Binder& bind) override {
        LifeObjectRange::Bind(bind);
        bind.Required("prefabSkillBullet", prefabSkillBullet);
    }

    Ref<LifeObjectBase> FindSkillTarget() override {
        if (IsPlacement()) return nullptr;
        return FindNearest([this](const auto& unit) { return IsValidEnemy(unit) && !unit.IsSuperHead; });
    }

    // With the spell ready, he looks past whoever would resist it.
    Ref<LifeObjectBase> FindClosestEnemy() override {
        return IsManaFull && CheckHasSkillTarget() ? FindSkillTarget() : LifeObjectRange::FindClosestEnemy();
    }

    void SkillMidPoint() override {
        if (!focusTarget) return;
        LifeObjectRange::SkillMidPoint();
        PlaySound("Ingame_SuperHead_Skill_ChaosonFire");
        Fire(prefabSkillBullet, SpecialStat);
    }

private:
    Template prefabSkillBullet;
};

REGISTER_COMPONENT(_510Chaoson);

}  // namespace game
