// Some cards of one head, as the game server grants them.
#pragma once

#include "game/data/record/NetworkData.h"

namespace game {

class CardRewardData : public Record<CardRewardData> {
public:
    // The head's number, and how many materials.
    int i = 0;
    int mt = 0;

private:
    void List(Fields& field) override {
        field("index", i);
        field("mt", mt);
    }
};

}  // namespace game
