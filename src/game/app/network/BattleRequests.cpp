/*
 * Sends a run's two requests to the game server: one loads opponents, the other reports a round.
 * Each List method names the fields of its request, and the SendRequest methods choose the path
 * and how a failure is treated.
 */
#include "game/app/network/BattleRequests.h"

namespace game {

Task BattleDataRequest::SendRequest(std::function<void(const NetworkDataList<BattleData>&)> actionSuccess,
                                    OnText actionFail) const {
    // Holds its own copy of actionSuccess, because the answer may come after SendRequest has
    // returned.
    const auto onAnswer = [actionSuccess](const std::string& answer) {
        NetworkDataList<BattleData> opponents;
        opponents.ReadJSON(answer);
        actionSuccess(opponents);
    };
    // The failure is left to actionFail; the result request takes no callback and uses Shown
    // instead.
    return Send("/api/v1/battle/load", Failure::Silent, onAnswer, actionFail);
}

void BattleDataRequest::List(Fields& field) {
    ListDatabase(field);
    ListPlayerId(field);
    field.AsNumber("gameMode", gameMode);
}

BattleResultRequest::BattleResultRequest(GameMode gameMode, bool isWin, BattleData battleData,
                                         BattleData enemyBattleData)
    : gameMode(gameMode),
      isWin(isWin),
      battleData(std::move(battleData)),
      enemyBattleData(std::move(enemyBattleData)) {}

Task BattleResultRequest::SendRequest() const {
    return Send("/api/v1/battle/result", Failure::Shown);
}

void BattleResultRequest::List(Fields& field) {
    ListDatabase(field);
    ListPlayerId(field);
    field.AsNumber("gameMode", gameMode);
    // Sent as the number 1 or 0, while cheat beside it is a boolean.
    field.Constant("isWin", isWin ? 1 : 0);
    field.Constant("cheat", false);
    field("battleData", battleData);
    field("enemyBattleData", enemyBattleData);
}

}  // namespace game
