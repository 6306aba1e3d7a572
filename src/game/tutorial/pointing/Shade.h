// Dims the screen behind a tutorial, but for a soft-edged hole round the spotlight that its popup is showing.
#pragma once

#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace game {

class Spotlight;

class Shade : public Image {
public:
    void Draw(const Brush& brush) const override;

private:
    void OnCreated() override;
    void LateUpdate() override;

    std::vector<Ref<Spotlight>> spotlights;
    // In its own space. It stays while the light fades.
    Rect hole;
    // From 0 to 1: how far the hole, and the shade itself, have faded in.
    float light = 0;
    float strength = 0;
};

}  // namespace game
