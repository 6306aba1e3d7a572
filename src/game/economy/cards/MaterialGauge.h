// How many cards of a head the player has towards its next class. Once they suffice it changes colour and shows an
// arrow.
#pragma once

#include "game/Prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class Head;

class MaterialGauge : public Component {
public:
    void Bind(Binder& bind) override;

    // `have` of what the player's card of that head needs; full and "MAX" at the top class. Unless it `mayUpgrade`,
    // even a full one keeps its plain look.
    void Show(const Head& head, int have, bool mayUpgrade = true);

private:
    Ref<Image> imageMaterialGauge;
    Ref<Text> textPMaterial;
    Ref<Object> imageProgressCardIcon;
    Ref<Object> rt_arrow;
    Color gaugeColorNotUpgradable;
    Color gaugeColorUpgradable;
};

}  // namespace game
