// The rounded slab that buttons, panels and gauges are made of: an ink edge, a gradient face, a darker lip beneath and
// a gloss on top. `color` tints it, and `fillAmount` shortens it. Given a sprite, it shows that instead.
#pragma once

#include "engine/ui/Image.h"

namespace engine {

struct PlateStyle {
    // A style of content/plates.yaml.
    static PlateStyle Named(std::string_view name);
    void Bind(Binder& bind);

    Color top;
    Color bottom;
    Color lip;
    Color ink = DefaultInk;
};

class Plate : public Image {
public:
    void Bind(Binder& bind) override;
    void Draw(const Brush& brush) const override;

    void SetStyle(std::string_view name) { style = PlateStyle::Named(name); }

    PlateStyle style;
    // At most half the shorter side is used, so a large one makes a pill or a disc.
    float radius = 28;
    float edge = 6;
    float lipHeight = 0;
    // The gloss's alpha.
    float gloss = 0;
    // How far a soft shadow shows beneath it.
    float shadow = 0;
};

}  // namespace engine
