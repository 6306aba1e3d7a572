// An oil drum that pours itself into a super head of its side as a fight starts: its health becomes that head's shield.
// Without one it stays and fights.
#include "game/battle/heads/HeadKit.h"

namespace game {

class _307OiltankHead : public LifeObjectMelee {
    bool StartWave() override {
        SacrificeToSuperHead();
        return true;
    }

    void InGameRevive(float healthPercentage) override {
        if (!IsDead) return;
        LifeObjectMelee::InGameRevive(healthPercentage);
        SacrificeToSuperHead();
    }

    void SacrificeToSuperHead() {
        const UnitList leaders = FindAll([this](const auto& unit) { return IsAllyOf(unit) && unit.IsSuperHead; });
        if (leaders.empty()) return;
        const Ref<LifeObjectBase> receiver = Random::Pick(leaders);

        StartUnTouchable(true);
        Model->TweenScale(0.5f, 2);
        PlaySound("Ingame_Head_Skill_OilCombine");
        CallLater("PlayParticle", 0.6f, [this] { PlayEffect("PrefabParticleOiltankhead", Position(), 1); });

        constexpr Vec3 lift{0, 6, 0};
        const Vec3 from = Position();
        const Vec3 to = receiver->Position();
        Tween::Curve(this, from + lift, to + lift, to, 1).Ease(Ease::OutCubic).OnComplete([this, receiver, from] {
            if (receiver) receiver->IncreaseShield(HP);
            DeadObject(true);
            object->SetPosition(from);
        });
    }
};

REGISTER_COMPONENT(_307OiltankHead);

}  // namespace game
