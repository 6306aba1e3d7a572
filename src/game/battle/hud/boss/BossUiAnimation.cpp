// The mode animator of a boss run. It names and pictures the boss wherever the HUD does, and keeps the progress bar and
// the countdown in step with the stage.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/text/LocalizationManager.h"
#include "game/battle/hud/UIAnimationBase.h"
#include "game/battle/hud/boss/BossTopUIRatio.h"
#include "game/battle/hud/boss/BossTopUIReinforcement.h"
#include "game/battle/stage/flow/GameModeManager.h"
#include "game/data/tables/Head.h"
#include "game/data/tables/SOBossStage.h"

namespace game {

// The wave hooks let the base class lay out the HUD first and then move the boss's own widgets, so
// an override that skips the base call would lose the shared layout.
class BossUiAnimation : public UIAnimationBase {
public:
    void Bind(Binder& bind) override {
        UIAnimationBase::Bind(bind);
        bind.Field("bossTopUIRatio", bossTopUIRatio);
        bind.Field("bossTopUIReinforcement", bossTopUIReinforcement);
        bind.Field("imageIntroBoss", imageIntroBoss);
        bind.Field("imageLoseBoss", imageLoseBoss);
        bind.Field("imageFinalWinBoss", imageFinalWinBoss);
        bind.Field("textPIntroBossFloor", textPIntroBossFloor);
        bind.Field("textPIntroBossName", textPIntroBossName);
        bind.Field("textPFinalWinBossName", textPFinalWinBossName);
    }

    void SetUIReadyWave() override {
        UIAnimationBase::SetUIReadyWave();
        bossTopUIRatio->UpdateStage();
    }

    // The countdown has two ways to start: this hook, and the timer's own OnShown when its bar
    // appears.
    void SetUIInWave() override {
        UIAnimationBase::SetUIInWave();
        bossTopUIReinforcement->StartTimer();
    }

    void SetUIEndWave() override {
        UIAnimationBase::SetUIEndWave();
        bossTopUIReinforcement->EndTimer();
    }

private:
    // Pictures and names are read from the stage once, so GameModeManager must already hold the
    // boss stage when this object is created. The base class's own creation step runs last, after
    // the labels are filled.
    void OnCreated() override {
        const SOBossStage& boss = *GameModeManager::instance->SOBossStage;
        imageIntroBoss->sprite = imageLoseBoss->sprite = boss.bossHead->SpriteHead();
        // A beaten boss is shown with its gray head; the intro and the loss share the normal one.
        imageFinalWinBoss->sprite = boss.bossHead->SpriteHeadGray();
        // The text keys are numbered one above the index: BossIndex 0 reads SCENE_BOSS_StageName1.
        textPIntroBossFloor->text = Localize(fmt::format("SCENE_BOSS_StageName{}", boss.BossIndex + 1));
        textPIntroBossName->text = boss.BossName();
        // Shifted by one in the same way, but from a separate set of names for the victory.
        textPFinalWinBossName->text = Localize(fmt::format("SCENE_BOSS_FinalWinStageName{}", boss.BossIndex + 1));
        UIAnimationBase::OnCreated();
    }

    Ref<BossTopUIRatio> bossTopUIRatio;
    Ref<BossTopUIReinforcement> bossTopUIReinforcement;
    Ref<Image> imageIntroBoss;
    Ref<Image> imageLoseBoss;
    Ref<Image> imageFinalWinBoss;
    Ref<Text> textPIntroBossFloor;
    Ref<Text> textPIntroBossName;
    Ref<Text> textPFinalWinBossName;
};

REGISTER_COMPONENT(BossUiAnimation);

}  // namespace game
