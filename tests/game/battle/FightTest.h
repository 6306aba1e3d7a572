// A test with a fight of its own; Fight.h says how to set one up.
#pragma once

#include "game/OfflineTest.h"
#include "game/battle/Fight.h"

class FightTest : public OfflineTest, protected game::Fight {};
