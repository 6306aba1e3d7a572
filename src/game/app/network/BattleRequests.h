// What a run asks of the game server, and tells it.
#pragma once

#include "game/app/network/ServerRequest.h"
#include "game/data/battle/BattleData.h"

namespace game {

// Fetches one opponent for each round.
class BattleDataRequest : public ServerRequest {
public:
    explicit BattleDataRequest(GameMode gameMode) : gameMode(gameMode) {}

    Task SendRequest(std::function<void(const NetworkDataList<BattleData>&)> actionSuccess, OnText actionFail) const;

private:
    void List(Fields& field) override;

    GameMode gameMode;
};

// Reports a round, so that the player's board can be somebody else's opponent.
class BattleResultRequest : public ServerRequest {
public:
    BattleResultRequest(GameMode gameMode, bool isWin, BattleData battleData, BattleData enemyBattleData);

    Task SendRequest() const;

private:
    void List(Fields& field) override;

    GameMode gameMode;
    bool isWin;
    BattleData battleData;
    BattleData enemyBattleData;
};

}  // namespace game
