// A boss who shoots at leaders first, wherever they stand.
#include "game/battle/heads/HeadKit.h"

namespace game {

class _1505GeneralL : public LifeObjectRange {
public:
    Ref<LifeObjectBase> FindClosestEnemy() override {
        if (IsPlacement()) return nullptr;
        const UnitList leaders = FindAll([this](const auto& unit) { return IsValidEnemy(unit) && unit.IsSuperHead; });
        if (!leaders.empty()) return leaders.front();
        return FindNearest([this](const auto& unit) { return IsValidEnemy(unit); });
    }
};

REGISTER_COMPONENT(_1505GeneralL);

}  // namespace game
