#include "engine/ui/Text.h"
#include "game/data/tables/LocalDataBase.h"

namespace game {

// Writes the game's version into the text beside it.
class TextVersion : public Component {
    void OnFirstFrame() override { object->Get<Text>()->text = LocalDataBase::Version; }
};

REGISTER_COMPONENT(TextVersion);

}  // namespace game
