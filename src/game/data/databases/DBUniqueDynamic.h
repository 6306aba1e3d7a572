// The player's second database. It is opened with the others, and holds no record.
#pragma once

#include "game/data/databases/DBInstance.h"

namespace game {

class DBUniqueDynamic : public Singleton<DBUniqueDynamic, DBInstance> {};

}  // namespace game
