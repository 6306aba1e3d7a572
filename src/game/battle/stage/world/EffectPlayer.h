// Lets a clip's events start and stop particle systems, and play the two effect states of an animator.
#pragma once

#include <vector>

#include "game/Prelude.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace game {

class EffectPlayer : public Component {
public:
    void Bind(Binder& bind) override;

    void InitEffectPlayer(Ref<Animator> value) { animator = value; }
    // From the beginning, even if it is playing.
    void PtclPlay(int index);
    void PtclStop(int index);

private:
    std::vector<Ref<ParticleSystem>> ptcl_effect;
    Ref<Animator> animator;
};

}  // namespace game
