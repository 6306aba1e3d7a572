// The operators' say in how strong the opponents of one round of a normal run are.
#pragma once

#include "game/data/record/NetworkData.h"

namespace game {

class RemoteBalance : public Record<RemoteBalance> {
public:
    // The round, from 1.
    int Index = 0;
    float BalanceFactor = 0;

private:
    void List(Fields& field) override {
        field("Index", Index);
        field("BalanceFactor", BalanceFactor);
    }
};

}  // namespace game
