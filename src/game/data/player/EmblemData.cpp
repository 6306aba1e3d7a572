#include "game/data/player/EmblemData.h"

namespace game {

void EmblemData::List(Fields& field) {
    field("IsEmblemSingleColor", IsEmblemSingleColor);
    field("EmblemShape", EmblemShape);
    field("EmblemIcon", EmblemIcon);
    field("EmblemSingleColor", EmblemSingleColor);
    field("EmblemDoubleColor", EmblemDoubleColor);
    field("EmblemBorderColor", EmblemBorderColor);
}

}  // namespace game
