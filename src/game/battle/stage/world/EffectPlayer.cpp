/*
 * Binds named clip actions to particle systems, chosen by their index in a list, and to two
 * animator states. Playing stops the system first, so that a running one starts over.
 */
#include "game/battle/stage/world/EffectPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"

namespace game {

REGISTER_COMPONENT(EffectPlayer);

void EffectPlayer::Bind(Binder& bind) {
    bind.Field("ptcl_effect", ptcl_effect);
    bind.Optional("animator", animator);
    bind.Action("PtclPlay", &EffectPlayer::PtclPlay);
    bind.Action("PtclStop", &EffectPlayer::PtclStop);
    // The animator may be left unbound, but InitEffectPlayer must then supply it before either
    // state is played.
    bind.Action("EffectPlay", [this] { animator->Play("SkillEffect"); });
    bind.Action("attackEffectPlay", [this] { animator->Play("AttackEffect"); });
}

void EffectPlayer::PtclPlay(int index) {
    PtclStop(index);
    ptcl_effect.at(index)->Play();
}

void EffectPlayer::PtclStop(int index) {
    ptcl_effect.at(index)->Stop();
}

}  // namespace game
