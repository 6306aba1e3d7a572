/*
 * Chooses the arena's result clip once BeginResult has set the round and the stars: a loss first,
 * then an ordinary win, and otherwise the final.
 */
#include "game/battle/hud/modes/ArenaUiAnimation.h"

namespace game {

REGISTER_COMPONENT(ArenaUiAnimation);

void ArenaUiAnimation::Bind(Binder& bind) {
    LadderUiAnimation::Bind(bind);
    bind.Action("AnimHelperArenaWinEnd_EndWave", EndWave);
}

void ArenaUiAnimation::ShowRoundResultPopup(bool win) {
    BeginResult();
    if (!win) return PlayLoss("LoseRound1", "Ingame_Result_Defeat_Arena");
    if (!HasWonFinal()) return PlayWin();
    PlayFinalWin("FinalWinArena");
}

}  // namespace game
