// One cell of a recorded board on the battle test screen: its buff's colour, and its head with that head's levels.
#pragma once

#include "game/Prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class BuffPositionDataUnit;
class PositionDataUnit;

class BattleTestPanel : public Component {
public:
    void Bind(Binder& bind) override;

    void EmptyPanel();
    void UpdateBuffPanelData(const BuffPositionDataUnit& buff);
    void UpdatePanelData(const PositionDataUnit& unit);

private:
    void OnCreated() override { EmptyPanel(); }

    Ref<Image> background;
    // Holds the portrait and the texts.
    Ref<Object> occupant;
    Ref<Image> image;
    Ref<Text> textML;
    Ref<Text> textCL;
    Ref<Text> textPL;
};

}  // namespace game
