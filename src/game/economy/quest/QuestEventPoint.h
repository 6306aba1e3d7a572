// The things that a daily quest can count.
#pragma once

namespace game {

// Nothing reports GameEnemyHeadDead or GameEnd.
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

}  // namespace game
