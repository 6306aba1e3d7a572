// Carries the kind of run, the chosen boss and the served opponents from the lobby into the battle scene.
#pragma once

#include <memory>

#include "game/Prelude.h"
#include "game/data/battle/GameMode.h"

namespace game {

class BattleData;
struct SOBossStage;
template <class T>
class NetworkDataList;

class GameModeManager : public Singleton<GameModeManager> {
public:
    void Bind(Binder& bind) override;

    // Null when the list holds nobody for that round; rounds count from 1.
    const BattleData* OpponentOf(int round) const;

    GameMode gameMode = GameMode::Normal;
    const game::SOBossStage* SOBossStage = nullptr;
    // Null after a failed load.
    std::shared_ptr<NetworkDataList<BattleData>> BattleDataList;
};

}  // namespace game
