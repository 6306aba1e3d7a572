/*
 * Gives clips an action that restarts one particle system from a bound list.
 */
#include "game/battle/units/model/SkillTime.h"

#include "engine/render/ParticleSystem.h"

namespace game {

REGISTER_COMPONENT(SkillTime);

void SkillTime::Bind(Binder& bind) {
    bind.Field("ptcl_effect", ptcl_effect);
    bind.Action("PtclPlay", &SkillTime::PtclPlay);
}

void SkillTime::PtclPlay(int index) {
    // `at` throws for an index outside the list.
    ptcl_effect.at(index)->Stop();
    ptcl_effect.at(index)->Play();
}

}  // namespace game
