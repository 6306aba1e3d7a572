// Tints the model of each of its children in a colour of its own.
#include "engine/render/Model.h"
#include "game/Prelude.h"

namespace game {

class RandomColor : public Component {
    void OnFirstFrame() override {
        for (const auto& child : object->Children()) {
            child->Get<Model>()->color = {VisualRandom::Value(), VisualRandom::Value(), VisualRandom::Value(), 1};
        }
    }
};

REGISTER_COMPONENT(RandomColor);

}  // namespace game
