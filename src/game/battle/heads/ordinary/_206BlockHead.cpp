// Toy bricks. As a fight starts, all those of a side snap together into the one of the highest merge level, which gets
// their summed health and their best attack; when that one falls, the others are scattered over the field.
#include "game/battle/heads/HeadKit.h"

namespace game {

class _206BlockHead : public LifeObjectMelee {
    using Blocks = std::vector<Ref<_206BlockHead>>;

    bool StartWave() override {
        if (IsSetCombineOrder) return false;
        CombineOrder();
        return true;
    }

    void DeadObject(bool isQuiet) override {
        LifeObjectMelee::DeadObject(isQuiet);
        if (!std::exchange(IsCombineMain, false)) return;
        if (!isQuiet) PlayEffect("PrefabParticleDead", Position(), 2.5f, TeamColor, CombinedScale());
        for (const auto& block : OtherBlocks()) {
            if (block->IsDead) block->ScatterFrom(*this);
        }
    }

    void Revive() override {
        stacking.Kill();
        CancelCall("LandScattered");
        LifeObjectMelee::Revive();
        IsSetCombineOrder = IsCombineMain = false;
    }

    Blocks AllBlocks() const {
        Blocks blocks;
        for (const auto& unit : FindNamesakes()) blocks.push_back(unit.As<_206BlockHead>());
        return blocks;
    }

    Blocks OtherBlocks() const {
        Blocks blocks = AllBlocks();
        std::erase_if(blocks, [this](const auto& block) { return block.Get() == this; });
        return blocks;
    }

    void CombineOrder() {
        const Blocks blocks = AllBlocks();
        if (blocks.size() < 2) return;
        for (const auto& block : blocks) {
            block->IsCombineMain = false;
            block->IsSetCombineOrder = true;
        }
        std::ranges::max(blocks, {}, [](const auto& block) { return block->MergeLevel; })->CombineMain();
    }

    void CombineMain() {
        constexpr float moveTime = 0.5f;
        constexpr float blockHeight = 1.25f;
        const Blocks others = OtherBlocks();
        IsCombineMain = true;
        StartUnTouchable(true);
        AddBuff(CombineBuff(others));

        stacking = Tween::Sequence(this);
        Vec3 top = Position();
        for (const auto& block : others) {
            block->StartUnTouchable(true);
            block->NoRevive = true;
            top += Up * blockHeight;
            stacking.Insert(0, Tween::Move(block, top, moveTime));
            stacking.Insert(moveTime, Tween::Move(block, Position(), moveTime));
        }
        stacking.Interval(0.1f).OnComplete([this, others] { Absorb(others); });
    }

    // It takes back only what it added, because a buff cell's bonus may come off before or after it.
    Buff CombineBuff(const Blocks& others) {
        float power = attackPower;
        float speed = AttackSpeed();
        float health = HP;
        for (const auto& block : others) {
            power = std::max(power, block->attackPower);
            speed = std::max(speed, block->AttackSpeed());
            health += block->OriginHP;
        }
        const auto apply = [this, addedPower = power - OriginAttackPower, addedSpeed = speed - OriginAttackSpeed,
                            addedHealth = health - OriginHP](float sign) {
            attackPower = OriginAttackPower += sign * addedPower;
            SetAttackSpeed(OriginAttackSpeed += sign * addedSpeed);
            OriginHP += sign * addedHealth;
            if (!IsDead) HP = OriginHP;
            RefreshStatUI();
        };
        return {.StatusName = "BlockHeadCombine",
                .ActionActivate = std::bind_front(apply, 1.0f),
                .ActionInActivate = std::bind_front(apply, -1.0f)};
    }

    void Absorb(const Blocks& others) {
        mergeLevelCount = 1 << MergeLevel;
        for (const auto& block : others) {
            if (!block) continue;
            mergeLevelCount += 1 << block->MergeLevel;
            block->DeadObject(true);
        }
        PlaySound("Ingame_Head_Skill_BlockCombine");
        PlayEffect("PrefabParticleBlockCombine", Position(), 1);
        Model->IncreaseScale(CombinedScale(), 0.1f);
        EndUnTouchable();
    }

    float CombinedScale() const { return Lerp(1.0f, 2.6f, Clamp01(static_cast<float>(mergeLevelCount) / 24)); }

    // The dead have no model to show, so a stand-in tumbles to where the body now lies.
    void ScatterFrom(const _206BlockHead& main) {
        constexpr float flightTime = 0.5f;
        const Vec3 throwOffset{Random::Range(-10.0f, 10.0f), 0, Random::Range(-10.0f, 10.0f)};
        const Vec3 landing = InsideWorld(Position() + throwOffset);
        object->SetPosition(landing);

        if (const auto brick = PlayEffect("PrefabBlockFakeModel", main.Position(), flightTime, main.TeamColor)) {
            const auto angle = [] { return VisualRandom::Range(-180, 180); };
            Tween::LocalRotate(brick, Vec3{angle(), angle(), angle()}, flightTime);
            Tween::Jump(brick, landing, VisualRandom::Range(1.0f, 10.0f), flightTime);
        }
        CallLater("LandScattered", flightTime, [this, color = main.TeamColor] {
            PlayEffect("PrefabParticleDead", Position(), 2.5f, color);
            NoRevive = false;
        });
    }

    // Whether it has had its part in this fight's combining.
    bool IsSetCombineOrder = false;
    bool IsCombineMain = false;
    // The worth of all that it is made of; a brick of the first level counts 2.
    int mergeLevelCount = 0;
    Tween stacking;
};

REGISTER_COMPONENT(_206BlockHead);

}  // namespace game
