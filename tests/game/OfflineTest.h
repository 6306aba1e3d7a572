// A test with the game's tables and managers and a new player, but no backend and no scene.
#pragma once

#include "WorldTest.h"
#include "game/data/Player.h"
#include "game/data/tables/LocalDataBase.h"

class OfflineTest : public WorldTest {
protected:
    OfflineTest() { Make("use: templates/app/managers"); }
};
