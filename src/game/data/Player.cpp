/*
 * Fetches the record from the `DBUniqueStatic` singleton, which must already exist.
 */
#include "game/data/Player.h"

#include "game/data/databases/DBUniqueStatic.h"

namespace game {

UserData& Player() {
    return DBUniqueStatic::instance->UserData;
}

}  // namespace game
