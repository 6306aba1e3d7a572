/*
 * Supplies the player's side of a battle: the deck and class levels come from the saved player
 * data, or from the Arena deck with its fixed level. After a battle, UpdateTask raises the
 * player's counters and then reports the result together with both boards. The report's player
 * data is therefore taken after the counters have changed.
 */
#include "game/battle/stage/deck/PlayerGameDataManager.h"

#include "game/app/network/BattleRequests.h"
#include "game/battle/stage/flow/GameModeManager.h"
#include "game/battle/stage/flow/StageManager.h"
#include "game/battle/stage/spawn/PlayerSpawnManager.h"
#include "game/data/Player.h"
#include "game/data/tables/Head.h"

namespace game {

REGISTER_COMPONENT(PlayerGameDataManager);

namespace {

constexpr int ratingBand = 30;

bool IsArenaRun() {
    return GameModeManager::instance->gameMode == GameMode::Arena;
}

}  // namespace

void PlayerGameDataManager::OnCreated() {
    SetDeck(IsArenaRun() ? Player().ArenaData.GetDeck() : Player().GetCurrentDeckData().GetDeck());
}

void PlayerGameDataManager::InitClassLevel() {
    if (IsArenaRun()) return GameDataManager::InitClassLevel();
    // CardLevel gives 0 for a card the player doesn't have; such a head still plays at class level
    // 1.
    for (const Head* head : SpawnList) dictionaryHeadClass.emplace(head->Index, std::max(CardLevel(head->Index), 1));
}

int PlayerGameDataManager::CardLevel(int headIndex) {
    const auto card = Player().FindCard(headIndex);
    return card ? card->lv : 0;
}

int PlayerGameDataManager::GetMMR() {
    // The integer division rounds down to a whole band: 95 / 30 is 3, which gives 90. Arena runs
    // have no rating and report 0.
    return IsArenaRun() ? 0 : Player().MMR / ratingBand * ratingBand;
}

BattleData PlayerGameDataManager::ExportBoard() const {
    return ExportData(*PlayerSpawnManager::instance, UserDataMin(Player()));
}

void PlayerGameDataManager::UpdateTask(bool isWin) {
    ++(isWin ? Player().WinCount : Player().LoseCount);
    // A win counts as final only from the last league round on.
    if (isWin && StageManager::instance->RoundCount >= rules::leagueRounds) ++Player().FinalWinCount;
    UpdateUserMMR(isWin);
}

void PlayerGameDataManager::UpdateUserMMR(bool isWin) const {
    const auto run = GameModeManager::instance;
    // Without an opponent's board for this round nothing is sent, though the counters have already
    // been raised.
    if (const BattleData* opponent = run->OpponentOf(StageManager::instance->RoundCount)) {
        BattleResultRequest(run->gameMode, isWin, ExportBoard(), *opponent).SendRequest();
    }
}

}  // namespace game
