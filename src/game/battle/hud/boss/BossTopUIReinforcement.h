// Counts a boss run's fight down to the arrival of the enemy's reinforcements.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

class BossTopUIReinforcement : public Component {
public:
    void Bind(Binder& bind) override;

    void StartTimer();
    void EndTimer();

private:
    // The top bar is hidden after every fight, which ends the routine.
    void OnShown() override { StartTimer(); }
    Routine EnumRefreshTimer();

    Ref<Image> imageTimerGauge;
    Ref<Text> textPTimer;
};

}  // namespace game
