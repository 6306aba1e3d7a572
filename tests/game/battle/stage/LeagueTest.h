// Tests that play a league run. They start in the lobby, and Enter takes them to the first placement.
#pragma once

#include "game/GameTest.h"
#include "game/battle/stage/board/Panel.h"
#include "game/battle/stage/board/PanelManager.h"
#include "game/battle/stage/flow/StageManager.h"
#include "game/battle/stage/spawn/SpawnManager.h"
#include "game/battle/units/LifeObjectBase.h"
#include "launch/drive/SimplePlayer.h"

// The accessors below go through the game's instances, so use them only after Enter. Commands and
// direct reads can be mixed freely: Do acts on the same boards that At and Place look at.
class LeagueTest : public SignedInTest {
protected:
    using Unit = engine::Ref<game::LifeObjectBase>;
    enum Side { player, enemy };

    void Enter(game::GameMode mode = game::GameMode::Normal) { launch::SimplePlayer(driver).EnterLeague(mode); }
    void ClearBoards() {
        // Clearing waits for the placement phase, so this may run through the rest of a fight.
        Do("until phase placement");
        Do("clear player");
        Do("clear enemy");
    }
    // Returns whatever stands in the cell afterwards, so clear the cell first if it may be taken.
    Unit Spawn(Side side, int head, engine::Int2 cell, int merge = 1) {
        Do(fmt::format("spawn {} {} {} {} {} 1 1", side == enemy ? "enemy" : "player", head, cell.x, cell.y, merge));
        return At(side, cell);
    }

    static game::StageManager& Stage() { return *game::StageManager::instance; }
    static game::PanelManager& Board(Side side) { return *game::SpawnManager::GetSpawnManager(side)->panelManager; }
    static Unit At(Side side, engine::Int2 cell) { return Board(side).FindHeadPanel(cell)->allocatedHead; }
    // A position in the world, where a resting head stands. Pixel projects it with the current
    // camera, so its result is outdated after a resize.
    static engine::Vec3 Place(Side side, engine::Int2 cell) {
        return Board(side).FindHeadPanel(cell)->object->Position();
    }
    // "X Y" of a cell's middle.
    static std::string Pixel(Side side, engine::Int2 cell) {
        const engine::Vec2 at = launch::SimplePlayer::OnScreen(Place(side, cell));
        return fmt::format("{} {}", at.x, at.y);
    }
};
