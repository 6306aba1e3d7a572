// A new player's first league, against fixed boards. The tutorial's popup sets up rounds 1 to 4 through it; the later
// ones it sets up itself. Nothing of the run is reported, counted or paid.
#pragma once

#include "game/battle/stage/flow/StageManager.h"

namespace game {

class Head;
class LifeObjectBase;

class TutorialStageManager : public StageManager {
public:
    static constexpr int LastLedRound = 4;

    void Bind(Binder& bind) override;

    void StartWave() override;
    void EndBattle(bool isWin) override;
    void EndWave() override;

    void EnableClickBump() { clickBump->Show(); }
    void DisableClickBump() { clickBump->Hide(); }
    // Places the enemy of that round and sets both sides up for it.
    void RoundReady(int round);
    // Hands out that round's gold.
    void PayRoundGold(int round);
    // The scripted purchases, from 1: four in round 1, and in round 2 the first head's twin.
    void SpawnPlayer(int number);
    void Round1SpawnKalon();

private:
    struct Placement {
        void Bind(Binder& bind);

        int head = 0;
        // None for a random empty one.
        Int2 cell{0};
        int merge = 1;
        int power = 1;
        int classLevel = 1;
    };
    struct Round {
        void Bind(Binder& bind);

        int gold = 0;
        float balanceFactor = 1;
        std::vector<Placement> enemies;
    };
    struct Script {
        void Bind(Binder& bind);

        std::vector<Placement> purchases;
        Placement playerKalon;
        std::vector<Round> rounds;
    };

    static Ref<LifeObjectBase> Place(const Placement& placement, bool isEnemy);

    void OnCreated() override;
    void OnLoadingComplete() override;
    void InitGameMode() override;
    void SpawnEnemy() override { SpawnFormation(RoundCount); }
    void SpawnFormation(int round);
    void PlacePlayerHead(const Placement& placement);

    Script script;
    Ref<Object> clickBump;
};

}  // namespace game
