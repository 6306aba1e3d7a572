// Gunnon trades up as enemies that he has hit go down. Every gun fires faster than his first: the one at three assists
// also hits harder, the one at six splashes, and the one at nine splashes and steals life.
#pragma once

#include <array>

#include "game/battle/heads/HeadKit.h"

namespace game {

class _506Gunnon : public LifeObjectRange {
public:
    void Bind(Binder& bind) override;
    void InitHead(Ref<SpawnManager> spawner, Ref<LifeObjectModel> model) override;
    void Revive() override;

    // That unit's death will count, once.
    void RegistKillAssistCount(Ref<LifeObjectBase> unit);

    // Read by each shot as it is fired.
    bool IsBulletSplash = false;
    bool IsBulletVamp = false;

private:
    void IncreaseKillAssistCount();
    void TakeUpGun(int tier);
    void PutAwayGun(int tier);

    // By tier; the first gun has no part of its own.
    std::array<Template, 4> bulletBuff;
    std::array<Ref<Object>, 4> WeaponPart;
    int killAssistCount = 0;
    UnitList lifeObjectListKillAssistCount;
};

}  // namespace game
