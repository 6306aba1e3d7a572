// Lets the events of a clip set off particle systems, by their place in a list.
#pragma once

#include <vector>

#include "game/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class SkillTime : public Component {
public:
    void Bind(Binder& bind) override;

    // From its beginning, even if it is playing.
    void PtclPlay(int index);

private:
    std::vector<Ref<ParticleSystem>> ptcl_effect;
};

}  // namespace game
