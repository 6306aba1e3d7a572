// Ends a boss run that was lost or given up.
#include "game/app/sound/SoundManager.h"
#include "game/battle/hud/UIAnimationBase.h"

namespace game {

class BossLoseAnimation : public UIAnimationBase {
public:
    void ShowRoundResultPopup(bool win) override {
        SetUIEndWave();
        if (win) return Log::Error("승리 애니메이션은 여기에 없습니다.");
        SoundManager::PlaySFX("Ingame_Boss_Result_Lose", 0.25f);
        inheritAnimator->Play("LoseBoss");
    }
};

REGISTER_COMPONENT(BossLoseAnimation);

}  // namespace game
