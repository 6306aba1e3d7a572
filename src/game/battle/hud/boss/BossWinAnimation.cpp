// Celebrates a won fight of a boss run. After the last it also tells all players that the boss has fallen.
#include "game/app/sound/SoundManager.h"
#include "game/battle/hud/UIAnimationBase.h"
#include "game/battle/stage/flow/GameModeManager.h"
#include "game/battle/stage/flow/StageManager.h"
#include "game/data/databases/DBCommonDynamic.h"
#include "game/data/tables/BossStage.h"
#include "game/data/tables/SOBossStage.h"

namespace game {

class BossWinAnimation : public UIAnimationBase {
public:
    void Bind(Binder& bind) override {
        UIAnimationBase::Bind(bind);
        // Showing the popup does not end the wave. That waits until this action is called.
        bind.Action("AnimHelperBossWinEnd_EndWave", EndWave);
    }

    // The HUD is laid out for the end of a wave before the result is looked at. A loss is then
    // only logged, and no clip or sound plays.
    void ShowRoundResultPopup(bool win) override {
        SetUIEndWave();
        if (!win) return Log::Error("패배 애니메이션은 여기에 없습니다.");
        // The final needs a count beyond Rounds. If Rounds were 5, a count of 5 would still play
        // WinBoss, and 6 the final clip.
        if (StageManager::instance->RoundCount > BossStage::Rounds) return PlayFinalWin();
        SoundManager::PlaySFX("Ingame_Boss_Result_Win", soundDelay);
        inheritAnimator->Play("WinBoss");
    }

private:
    static constexpr float soundDelay = 0.25f;

    void PlayFinalWin() {
        SoundManager::PlaySFX("Ingame_Boss_Result_FinalWin", soundDelay);
        SoundManager::PlayBGM("BGM_Ingame_BossResult", false, false, soundDelay);
        inheritAnimator->Play("FinalWinBoss");

        const int bossIndex = GameModeManager::instance->SOBossStage->BossIndex;
        // The record is changed before the rank upload is asked for. A repeated victory leaves
        // Beat true and adds one more to SuccessCount.
        DBCommonDynamic::instance->UpdateBossData(bossIndex, [](BossData& record) {
            record.Beat = true;
            ++record.SuccessCount;
        });
        DBCommonDynamic::instance->UploadBossRankData(bossIndex);
    }
};

REGISTER_COMPONENT(BossWinAnimation);

}  // namespace game
