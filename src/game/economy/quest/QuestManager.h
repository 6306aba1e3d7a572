// Counts what the player does towards the daily quests.
#pragma once

#include "game/Prelude.h"

namespace game {

enum class QuestEventPoint {
    GameRoundEnd,
    GameRoundWin,
    GameEnemyHeadDead,
    GameEnemyHeadDeadBySuperHead,
    GameHas3Buff,
    GameHeadpowerup,
    GameSuperheadpowerup,
    GameEnd,
    GameMergehead,
    GameSpawnhead,
    GameStart,
    FreeItemOpen,
    ItemOpen,
    ChangeRegion,
};

class QuestManager : public Singleton<QuestManager> {
public:
    // Without a manager nothing is counted.
    static void SendQuestEvent(QuestEventPoint point) {
        if (instance) instance->Count(point);
    }

    // Starts the day's quests.
    void ResetQuest();
    // Takes up the progress that this device has kept.
    void DownloadLocalData();

private:
    void Count(QuestEventPoint point);
};

}  // namespace game
