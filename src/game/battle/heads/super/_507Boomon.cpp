// At full mana Boomon hatches a walking bomb, whose merge level is the whole part of `SpecialStat`.
#include "game/battle/heads/HeadKit.h"
#include "game/battle/stage/spawn/SpawnManager.h"
#include "game/data/tables/LocalDataBase.h"

namespace game {

class _507Boomon : public LifeObjectRange {
public:
    void Bind(Binder& bind) override {
        LifeObjectRange::Bind(bind);
        bind.Required("summonHead", summonHead);
        bind.Field("BoomHeadModel", BoomHeadModel);
        bind.Field("TransformBoomHeadSpawnEnd", TransformBoomHeadSpawnEnd);
    }

    void InitHead(Ref<SpawnManager> spawner, Ref<LifeObjectModel> model) override {
        LifeObjectRange::InitHead(spawner, model);
        SetColor(spawner->TeamColor);
    }

    bool CheckHasSkillTarget() override { return true; }

    // A stand-in swells above her and is tossed to where the real one then appears.
    void SkillMidPoint() override {
        LifeObjectRange::SkillMidPoint();
        PlaySound("Ingame_SuperHead_Skill_BoomonStart");
        Tween::Sequence(this)
            .Append(Tween::Scale(BoomHeadModel, 1, 0.65f))
            .Append(Tween::LocalMove(BoomHeadModel, {0, -1.118f, 3.536f}, 0.3f))
            .Join(Tween::Scale(BoomHeadModel, 1.6f, 0.3f))
            .OnComplete([this] { Hatch(); });
    }

private:
    void Hatch() {
        BoomHeadModel->SetLocalPosition(Vec3(0));
        BoomHeadModel->SetLocalScale(0);
        if (IsPlacement()) return;
        PlaySound("Ingame_SuperHead_Skill_BoomonCreate");
        const Vec3 nest = InsideWorld(TransformBoomHeadSpawnEnd->Position());
        const auto bomb = Summon(*LocalDataBase::instance->FindHead(summonHead), nest, static_cast<int>(SpecialStat));
        bomb->object->SetRotation(TransformBoomHeadSpawnEnd->Rotation());
    }

    // The bomb's head number.
    int summonHead = 0;
    Ref<Object> BoomHeadModel;
    Ref<Object> TransformBoomHeadSpawnEnd;
};

REGISTER_COMPONENT(_507Boomon);

}  // namespace game
