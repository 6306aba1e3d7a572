// One side of a recorded round: whose it was, and what stood where. The player's goes to the game server after every
// round, and the opponents come back in the same form.
#pragma once

#include "game/data/battle/GameMode.h"
#include "game/data/battle/PanelBuffStatus.h"
#include "game/data/player/DeckData.h"
#include "game/data/player/UserDataMin.h"
#include "game/data/record/NetworkDataList.h"

namespace game {

// A head on the board.
class PositionDataUnit : public Record<PositionDataUnit> {
public:
    PositionDataUnit() = default;
    PositionDataUnit(int x, int y, int head, int mergeLevel, int classLevel, int powerLevel)
        : PX(x), PY(y), I(head), ML(mergeLevel), CL(classLevel), PL(powerLevel) {}

    int PX = 0;
    int PY = 0;
    int I = 0;
    int ML = 0;
    int CL = 0;
    int PL = 0;

private:
    void List(Fields& field) override;
};

// A buff cell.
class BuffPositionDataUnit : public Record<BuffPositionDataUnit> {
public:
    BuffPositionDataUnit() = default;
    BuffPositionDataUnit(int x, int y, PanelBuffStatus buff) : PX(x), PY(y), BS(buff) {}

    int PX = 0;
    int PY = 0;
    PanelBuffStatus BS = PanelBuffStatus::AttackPower;

private:
    void List(Fields& field) override;
};

class BattleData : public Record<BattleData> {
public:
    game::UserDataMin UserDataMin;
    GameMode MOD = GameMode::Normal;
    // The round, from 1.
    int RC = 0;
    std::string TIMESTAMP;
    std::string ID;
    int WC = 0;
    int LC = 0;
    float MMR = 0;
    DeckData DD;
    NetworkDataList<PositionDataUnit> PD;
    // Stored for a Buff run only.
    NetworkDataList<BuffPositionDataUnit> BPD;

private:
    void List(Fields& field) override;
};

}  // namespace game
