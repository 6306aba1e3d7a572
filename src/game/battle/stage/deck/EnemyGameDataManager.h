// The opponent's deck, as the scene gives it. Served boards bring their own heads and levels.
#pragma once

#include "game/battle/stage/deck/GameDataManager.h"

namespace game {

class EnemyGameDataManager : public Singleton<EnemyGameDataManager, GameDataManager> {
public:
    void Bind(Binder& bind) override { bind.Field("SpawnList", authoredDeck); }

protected:
    void OnCreated() override { SetDeck(authoredDeck); }

private:
    std::vector<int> authoredDeck;
};

}  // namespace game
