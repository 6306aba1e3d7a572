// The state of one battle that everything in it reads: the player's gold, and whether heads are being placed or are
// fighting.
#pragma once

#include "game/Prelude.h"

namespace game {

class GameManager : public Singleton<GameManager> {
public:
    void Bind(Binder& bind) override;

    // Callers check that the player can pay before they pass a negative change.
    void ChangeInGameGold(int change);

    // Whether a head has been bought in this run; the fight button waits for it.
    bool HeadSpawned() const { return headSpawned; }
    void SetHeadSpawned(bool value);

    void PauseGame();
    void ResumeGame();

    // True between fights. Units, skills and projectiles stay idle while it is.
    bool isInPiece = true;
    bool IsGamePause = false;
    bool IsDebugMode = true;
    int InGameGold = 0;
    Event<> EventOnGoldChange;

protected:
    void OnRemoved() override;

private:
    bool headSpawned = false;
};

}  // namespace game
