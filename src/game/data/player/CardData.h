// One head of the player's collection, owned or not.
#pragma once

#include "game/data/record/NetworkData.h"

namespace game {

class CardData : public Record<CardData> {
public:
    CardData() = default;
    CardData(int i, int lv, int mt, bool own) : i(i), lv(lv), mt(mt), own(own) {}

    // Pays the coins and materials for the next class, if the player has them. Does not save.
    void ClassUpgrade();

    // The head's number, its class level, and the materials collected towards the next.
    int i = 0;
    int lv = 0;
    int mt = 0;
    bool own = false;

private:
    void List(Fields& field) override;
};

}  // namespace game
