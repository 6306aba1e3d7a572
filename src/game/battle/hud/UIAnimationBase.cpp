/*
 * Links the HUD's clips to the stage in both directions. Bind registers the actions that clip
 * events call by name, and these pass control on to the stage, spawn, world and sound managers. In
 * return, SetUIStatus lays out the elements for a given state, while SetRewardUI and
 * GoldChangeAnimation write the figures. OnCreated has to run before a state is set, because it
 * fixes the place each layout entry moves to.
 */
#include "game/battle/hud/UIAnimationBase.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/sound/SoundManager.h"
#include "game/app/text/Format.h"
#include "game/battle/hud/UiViewRoundInfo.h"
#include "game/battle/stage/camera/CameraManager.h"
#include "game/battle/stage/flow/StageManager.h"
#include "game/battle/stage/reward/StageReward.h"
#include "game/battle/stage/spawn/SpawnManager.h"
#include "game/battle/stage/world/WorldManager.h"
#include "game/data/Player.h"
#include "game/data/tables/LocalDataBase.h"

namespace game {

REGISTER_COMPONENT(UIAnimationBase);

void UIAnimationBase::Layouts::Bind(Binder& bind) {
    bind.Field("Ready", Of(UIStatus::Ready));
    bind.Field("InWave", Of(UIStatus::InWave));
    bind.Field("End", Of(UIStatus::End));
}

void UIAnimationBase::Bind(Binder& bind) {
    bind.Field("isMainUIAnimation", isMainUIAnimation);
    bind.Field("UIAnimationList", UIAnimationList);
    // These are the running counters that GoldChangeAnimation writes; `textGold` below is the
    // reward figure on the result panel.
    bind.Field("TextGold", TextGold);
    bind.Optional("textNickName", textNickName);
    bind.Optional("imagePlayerTier", imagePlayerTier);
    bind.Optional("textGold", textGold);
    bind.Optional("textCard", textCard);
    bind.Optional("textExp", textExp);
    bind.Optional("textMedal", textMedal);
    bind.Action("SetUIEndWave", &UIAnimationBase::SetUIEndWave);
    bind.Action("EnableAnimation", &UIAnimationBase::EnableAnimation);
    bind.Action("DisableAnimation", &UIAnimationBase::DisableAnimation);
    BindClipEvents(bind);
}

// Clips find these actions by name, so a name changed here must be changed in the clips too.
void UIAnimationBase::BindClipEvents(Binder& bind) {
    bind.Action("AnimHelperPlayMatchList", [] { SoundManager::PlaySFX("Ingame_Result_NextMatchlist", 0.25f); });
    bind.Action("AnimHelperPlayFinalMatchList", [] { SoundManager::PlaySFX("Ingame_Result_FinalMatchList", 0.25f); });
    bind.Action("AnimHelperIntroNormal_SpawnSuperHead",
                [] { SpawnManager::GetSpawnManager(false)->SpawnSuperHead(1); });
    bind.Action("AniHelperWinBase_DisableEveryHead", [] {
        for (const bool isEnemy : {false, true}) SpawnManager::GetSpawnManager(isEnemy)->DisableEveryHead(0.1f, 1);
    });
    bind.Action("AniHelperWinBase_UpdateCurrentRoundText", [] { UiViewRoundInfo::instance->UpdateCurrentRoundText(); });
    // The animator gets the round number as a parameter, read from the stage when the event fires.
    bind.Action("AniHelperWinBase_SetRound",
                [this] { inheritAnimator->SetInt("Round", StageManager::instance->RoundCount); });
    bind.Action("AniHelperWinRoundInfo_MoveNextWorld", [] { WorldManager::instance->MoveNextWorld(); });
    // Three clips finish in the same way, so their events share one handler.
    for (const auto name : {"AnimHelperIntroNormal_EndWave", "AnimHelperWinEnd_EndWave", "AnimHelperWinEnd_DrawWave"}) {
        bind.Action(name, EndWave);
    }
}

void UIAnimationBase::OnCreated() {
    // A flagged animator takes the place even if another holds it; an unflagged one only fills an
    // empty place.
    if (!instance || isMainUIAnimation) instance = this;
    inheritAnimator = object->Get<Animator>();
    for (auto& list : UIAnimationList.lists) {
        // Each Init moves its element, so the order of the lists matters: shifts of 500 and then
        // -500 from 0 give places 500 and 0. The element is left at its last place until a state
        // is entered.
        for (MovingUI& entry : list) entry.Init();
    }
}

void UIAnimationBase::EndWave() {
    StageManager::instance->EndWave();
}

void UIAnimationBase::SetUIEndWave() {
    CameraManager::instance->SetCameraModeEndWave();
    SetUIStatus(UIStatus::End);
}

void UIAnimationBase::SetUIStatus(UIStatus status) {
    // The round info is optional here; without it the elements still move.
    if (const auto roundInfo = UiViewRoundInfo::instance) roundInfo->SetUIMode(status);
    for (const MovingUI& entry : UIAnimationList.Of(status)) entry.Enter();
}

// Each part is checked by itself, so a panel with only some of them is filled as far as it goes.
void UIAnimationBase::SetRewardUI(const StageReward& reward) {
    if (textNickName) textNickName->text = Player().NickName;
    if (imagePlayerTier) imagePlayerTier->sprite = LocalDataBase::instance->GetUserTierSprite(Player().Level);
    if (textGold) textGold->text = std::to_string(reward.Gold);
    if (textCard) textCard->text = std::to_string(reward.CardReward);
    if (textExp) textExp->text = std::to_string(reward.LevelExp);
    if (textMedal) textMedal->text = fmt::format("x {}", reward.Medal);
}

void UIAnimationBase::GoldChangeAnimation(float current, float target) {
    // A count still running is stopped first, or both would write to the same counters. The new
    // one starts from `current`, whatever the counters show.
    goldCount.Kill();
    goldCount = Tween::Value(this, current, target, 0.5f, [this](float gold) {
        for (const auto& counter : TextGold) counter->text = Format::Fixed(gold);
    });
}

// The object itself stays active; only its animator and direct children are switched.
void UIAnimationBase::SetAnimationEnabled(bool enabled) {
    inheritAnimator->enabled = enabled;
    for (const auto& child : object->Children()) child->SetActive(enabled);
}

}  // namespace game
