// The battle's HUD, as the stage sees it.
#pragma once

#include "game/Prelude.h"

namespace game {

class UIAnimationManager : public Singleton<UIAnimationManager> {
public:
    void PlayStartUIAnimation();
    void ShowRoundResultPopup(bool win);
    void PlayDrawWinAnimation();
    void PlayDrawLoseAnimation();

    void SetUIReadyWave();
    void SetUIReadyWaveDelay();
    void SetUIInWave();

    void GoldChange(float current, float target);
    void EnableButtonNextWave();
    void EnableFastModeIconFlash();
    void DisableFastModeIconFlash();
};

}  // namespace game
