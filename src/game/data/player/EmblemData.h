// A player's emblem; each text names a piece of the emblem catalogue.
#pragma once

#include "game/data/record/NetworkData.h"

namespace game {

class EmblemData : public Record<EmblemData> {
public:
    // For the log.
    std::string ToString() const;

    bool IsEmblemSingleColor = false;
    std::string EmblemShape = "SpriteShape002";
    std::string EmblemIcon = "SpriteIcon007";
    std::string EmblemSingleColor = "SingleColor000";
    std::string EmblemDoubleColor = "DoubleColor007";
    std::string EmblemBorderColor = "BorderColor018";

private:
    void List(Fields& field) override;
};

}  // namespace game
