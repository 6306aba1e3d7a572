/*
 * Binds five clip events by name and hands each to the unit's method of the same name.
 */
#include "game/battle/units/model/AnimationHandler.h"

#include "game/battle/units/LifeObjectBase.h"

namespace game {

REGISTER_COMPONENT(AnimationHandler);

void AnimationHandler::Bind(Binder& bind) {
    SkillTime::Bind(bind);
    const auto forward = [&](std::string_view name, void (LifeObjectBase::*event)()) {
        bind.Action(name, [this, event] {
            // Charactor is looked up when the event fires, so InitModel may set it after binding;
            // virtual methods still reach the unit's own override.
            if (Charactor) (*Charactor.*event)();
        });
    };
    forward("StartAttackAction", &LifeObjectBase::StartAttackAction);
    forward("AttackMidPoint", &LifeObjectBase::AttackMidPoint);
    forward("EndAttackAction", &LifeObjectBase::EndAttackAction);
    forward("SkillMidPoint", &LifeObjectBase::SkillMidPoint);
    forward("EndSkillAction", &LifeObjectBase::EndSkillAction);
}

}  // namespace game
