// Passes the events of a model's clips on to its unit. A model without a unit, as in the lobby, ignores them.
#pragma once

#include "game/battle/units/model/SkillTime.h"

namespace game {

class LifeObjectBase;

class AnimationHandler : public SkillTime {
public:
    void Bind(Binder& bind) override;

    Ref<LifeObjectBase> Charactor;
};

}  // namespace game
