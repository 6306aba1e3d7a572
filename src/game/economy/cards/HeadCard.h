// The face of a head's card, wherever one is shown: its portrait on a plate of its rarity's colour, with the player's
// class and materials. It takes no touches; content/templates/head-card.yaml is its look.
#pragma once

#include "game/Prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class Head;
class MaterialGauge;

class HeadCard : public Component {
public:
    void Bind(Binder& bind) override;

    // One that is not `owned` is grey, with no class and no gauge.
    void Show(const Head& head, bool owned = true);
    // The portrait starts to bob.
    void MoveCharSpriteUpDown();

    Ref<Image> cardPlate;
    Ref<Image> cardPortrait;
    // These two are empty where content leaves them out.
    Ref<Text> cardClass;
    Ref<MaterialGauge> cardGauge;

private:
    Ref<Object> cardLegendFrame;
    Color colorNotOwned;
};

}  // namespace game
