// Necron harms nobody. His target is a fallen ally, and his attack raises it with `SpecialStat` of its health.
#include "game/battle/heads/HeadKit.h"

namespace game {

class _504Necron : public LifeObjectRange {
public:
    // He raises the same one twice in a row only when there is nobody else.
    Ref<LifeObjectBase> FindClosestEnemy() override {
        if (IsPlacement()) return nullptr;
        const UnitList fallen = FindAll([this](const auto& unit) { return CanRaise(unit); });
        if (fallen.size() == 1) return fallen.front();
        return FindNearest([this](const auto& unit) { return CanRaise(unit) && &unit != prevReviveObject.Get(); });
    }

    void AttackMidPoint() override {
        if (!focusTarget || IsPlacement()) return;
        LifeObjectBase::AttackMidPoint();
        prevReviveObject = focusTarget;
        focusTarget->InGameRevive(SpecialStat);
        PlayEffect("NecronRevive", focusTarget->Position(), 1);
    }

protected:
    // He claims his target, so that a second Necron takes another.
    Routine EnumRefreshTargetEnemy() override {
        while (true) {
            while (!CanAct() || IsActing()) co_await NextFrame();
            if (focusTarget && focusTarget->FocusByNecron == this) focusTarget->FocusByNecron = nullptr;
            RefreshTargetEnemy();
            if (focusTarget) focusTarget->FocusByNecron = this;
            co_await Wait(refreshTargetInterval);
        }
    }

    bool IsReadyToStrike() const override { return focusTarget->IsDead && LifeObjectRange::IsReadyToStrike(); }

private:
    bool CanRaise(const LifeObjectBase& unit) const {
        const bool isFree = !unit.FocusByNecron || unit.FocusByNecron.Get() == this;
        return unit.IsDead && IsAllyOf(unit) && !unit.IsSuperHead && !unit.IsUntouchable && !unit.NoRevive && isFree;
    }

    Ref<LifeObjectBase> prevReviveObject;
};

REGISTER_COMPONENT(_504Necron);

}  // namespace game
