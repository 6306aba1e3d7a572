/*
 * Only registers the component; opening it is left to DBInstance.
 */
#include "game/data/databases/DBUniqueDynamic.h"

namespace game {

REGISTER_COMPONENT(DBUniqueDynamic);

}  // namespace game
