// The player's deck for this battle. It also counts and reports the result of each fight.
#pragma once

#include "game/battle/stage/deck/GameDataManager.h"

namespace game {

class PlayerGameDataManager : public Singleton<PlayerGameDataManager, GameDataManager> {
public:
    void InitClassLevel() override;

    // Call it before the round counter moves.
    void UpdateTask(bool isWin);
    // The rating under which the board is filed for matchmaking.
    static int GetMMR();
    // The class level of the player's card of that head; 0 without one.
    static int CardLevel(int headIndex);
    // The player's own board and summary.
    BattleData ExportBoard() const;

protected:
    void OnCreated() override;

private:
    void UpdateUserMMR(bool isWin) const;
};

}  // namespace game
