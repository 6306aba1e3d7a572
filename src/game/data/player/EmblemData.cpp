/*
 * Lists an emblem's six fields for storage and formats the same six as text with one field to a
 * line.
 */
#include "game/data/player/EmblemData.h"

#include <fmt/format.h>

namespace game {

std::string EmblemData::ToString() const {
    // The flag is spelled out by hand because fmt would print a bool in lower case, as "true" or
    // "false".
    return fmt::format(
        "IsEmblemSingleColor : {}\nEmblemShape:{}\nEmblemIcon:{}\nEmblemSingleColor:{}\n"
        "EmblemDoubleColor:{}\nEmblemBorderColor:{}",
        IsEmblemSingleColor ? "True" : "False", EmblemShape, EmblemIcon, EmblemSingleColor, EmblemDoubleColor,
        EmblemBorderColor);
}

void EmblemData::List(Fields& field) {
    field("IsEmblemSingleColor", IsEmblemSingleColor);
    field("EmblemShape", EmblemShape);
    field("EmblemIcon", EmblemIcon);
    field("EmblemSingleColor", EmblemSingleColor);
    field("EmblemDoubleColor", EmblemDoubleColor);
    field("EmblemBorderColor", EmblemBorderColor);
}

}  // namespace game
