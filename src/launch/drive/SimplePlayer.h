// A player of middling wit for tests and balancing. It merges whatever it can and spends its gold, and does all of it
// with real touches.
#pragma once

#include "engine/core/Math.h"
#include "game/data/battle/GameMode.h"

namespace engine {
class Component;
}

namespace launch {

class Driver;

class SimplePlayer {
public:
    // From a unit's feet to where a finger takes hold of it.
    static constexpr engine::Vec3 GripOffset{0, 0.7f, 0};
    // A point of the world in a script's pixels.
    static engine::Vec2 OnScreen(engine::Vec3 point);

    explicit SimplePlayer(Driver& driver) : driver(driver) {}

    // Set-up: signs in if need be, and goes to the first placement of a run without paying for it.
    void EnterLeague(game::GameMode mode);
    void EnterBoss(int bossIndex);

    // Waits for the placement, then buys, merges and powers up until nothing more is worth doing.
    void Place();
    // Waits for the placement, and fights with the board as it stands until the round ends. True for a win.
    bool Fight();
    bool PlayRound();
    // Stops on the result screen of a loss or of the final. True for the champion.
    bool PlayRun();

private:
    void ReachLobby();
    void AwaitPlacement();
    bool MergeOnce();
    bool SpendOnce();
    void Tap(engine::Component& button);

    Driver& driver;
};

}  // namespace launch
