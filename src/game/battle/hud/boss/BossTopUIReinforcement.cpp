/*
 * Runs a gauge and a text from the stage's timer, between StartTimer and EndTimer. Both stop the
 * routine first, so a second start does not leave two running, and after the end nothing
 * overwrites the full gauge.
 */
#include "game/battle/hud/boss/BossTopUIReinforcement.h"

#include "game/battle/stage/flow/StageManager.h"

namespace game {

REGISTER_COMPONENT(BossTopUIReinforcement);

void BossTopUIReinforcement::Bind(Binder& bind) {
    bind.Field("imageTimerGauge", imageTimerGauge);
    bind.Field("textPTimer", textPTimer);
}

void BossTopUIReinforcement::StartTimer() {
    StopRoutine("EnumRefreshTimer");
    StartRoutine("EnumRefreshTimer", EnumRefreshTimer());
    textPTimer->object->Show();
}

void BossTopUIReinforcement::EndTimer() {
    StopRoutine("EnumRefreshTimer");
    imageTimerGauge->fillAmount = 1;
    textPTimer->object->Hide();
}

Routine BossTopUIReinforcement::EnumRefreshTimer() {
    // Ends by itself when the stage is gone, leaving the last values on show.
    while (const auto stage = StageManager::instance) {
        imageTimerGauge->fillAmount = Clamp01(stage->GetTimerPercentage());
        textPTimer->text = stage->GetTimerString();
        co_await NextFrame();
    }
}

}  // namespace game
