// Writes a chosen piece into the player's own emblem. It neither checks the id nor saves the record.
#pragma once

#include "game/data/Player.h"

namespace game {

class EmblemManager {
public:
    static void SetSpriteShape(const std::string& id) { Player().EmblemData.EmblemShape = id; }
    static void SetSpriteIcon(const std::string& id) { Player().EmblemData.EmblemIcon = id; }
    static void SetBorderColor(const std::string& id) { Player().EmblemData.EmblemBorderColor = id; }

    static void SetSingleColor(const std::string& id) {
        Player().EmblemData.IsEmblemSingleColor = true;
        Player().EmblemData.EmblemSingleColor = id;
    }
    static void SetDoubleColor(const std::string& id) {
        Player().EmblemData.IsEmblemSingleColor = false;
        Player().EmblemData.EmblemDoubleColor = id;
    }
};

}  // namespace game
