/*
 * Plays the league's results and opens or closes the card that explains a special mode. A result
 * goes through the ladder's shared steps, and the final win also leaves its rewards behind. The
 * card's calls depend on the mode of the current run.
 */
#include "game/battle/hud/modes/NormalUiAnimation.h"

#include "engine/device/Settings.h"
#include "game/battle/hud/modes/SpecialModeAnim.h"
#include "game/battle/stage/flow/GameModeManager.h"
#include "game/data/Player.h"

namespace game {

REGISTER_COMPONENT(NormalUiAnimation);

void NormalUiAnimation::Bind(Binder& bind) {
    LadderUiAnimation::Bind(bind);
    bind.Field("buttonBuffModeExplain", buttonBuffModeExplain);
    bind.Field("buttonTweenModeExplain", buttonTweenModeExplain);
    bind.Field("gameModeExplain", gameModeExplain);
    bind.Action("ClickButtonGameModeExplain", &NormalUiAnimation::ClickButtonGameModeExplain);
    bind.Action("ClickButtonGameModeExplainEnd", &NormalUiAnimation::ClickButtonGameModeExplainEnd);
}

void NormalUiAnimation::ShowRoundResultPopup(bool win) {
    BeginResult();
    if (!win) return PlayLoss("Lose1", "Ingame_Result_Defeat_League");
    if (!HasWonFinal()) return PlayWin();
    PlayFinalWin("FinalWinNormal");
    // Only the final win gets this far, since a loss and an ordinary win have returned above. The
    // flag is stored as text, not as a bool.
    Settings::SetString("ShowEnterKingdom", "true");
    Player().HasBossTicket = true;
}

// A run in any other mode does nothing here. Closing reads the mode again, so it matches the
// opening as long as the mode stays the same.
void NormalUiAnimation::ClickButtonGameModeExplain() {
    const GameMode mode = GameModeManager::instance->gameMode;
    if (mode == GameMode::Buff) gameModeExplain->BuffStart();
    if (mode == GameMode::Tween) gameModeExplain->TwinStart();
}

void NormalUiAnimation::ClickButtonGameModeExplainEnd() {
    const GameMode mode = GameModeManager::instance->gameMode;
    if (mode == GameMode::Buff) gameModeExplain->BuffEnd();
    if (mode == GameMode::Tween) gameModeExplain->TwinEnd();
}

}  // namespace game
