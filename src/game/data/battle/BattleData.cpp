/*
 * Names the fields of a recorded round and of the units on its board, under the keys they are
 * stored by.
 */
#include "game/data/battle/BattleData.h"

namespace game {

void PositionDataUnit::List(Fields& field) {
    field("PX", PX);
    field("PY", PY);
    field("I", I);
    field("ML", ML);
    field("CL", CL);
    field("PL", PL);
}

void BuffPositionDataUnit::List(Fields& field) {
    field("PX", PX);
    field("PY", PY);
    field.AsNumber("BS", BS);
}

void BattleData::List(Fields& field) {
    field("TIMESTAMP", TIMESTAMP);
    field("RC", RC);
    field.AsNumber("MOD", MOD);
    field("MMR", MMR);
    field("DD", DD);
    field("ID", ID);
    field("LC", LC);
    field("PD", PD);
    field("WC", WC);
    // Tests the MOD held at this moment, so MOD has to stay listed above it.
    if (MOD == GameMode::Buff) field("BPD", BPD);
    field("USER_DATA_MIN", UserDataMin);
}

}  // namespace game
