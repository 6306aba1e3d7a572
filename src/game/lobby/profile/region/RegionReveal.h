// The welcome that a region gives to a player who has just joined it. Content makes one with templates/region/reveal.
#pragma once

#include "game/Prelude.h"
#include "game/data/player/Region.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game {

inline bool IsChosen(Region region) {
    return region >= Region::Red && region <= Region::Green;
}

// Tells the player what the region does; empty for none.
std::string RegionEffectText(Region region);

class RegionReveal : public Component {
public:
    void Bind(Binder& bind) override;

    // A number that is no region's plays nothing.
    void Open(int region);
    void Close();

private:
    Region shown = Region::None;
    Ref<Animator> animatorRegionSelected;
    Ref<Text> regionEffectDesc;
};

}  // namespace game
