/*
 * Shows one boss stage as a card that turns between two faces. Its content comes in two
 * independent parts, the fixed data of the stage and the figures from the network, and either can
 * be refreshed without the other. Turning a card to its back also has the league view turn the
 * others to the front.
 */
#include "game/lobby/boss/BossStageItem.h"

#include "game/app/text/Format.h"
#include "game/app/text/LocalizationManager.h"
#include "game/data/shared/BossData.h"
#include "game/data/tables/Head.h"
#include "game/data/tables/SOBossStage.h"
#include "game/lobby/boss/ButtonChallenge.h"
#include "game/lobby/boss/UiViewBossLeague.h"

namespace game {
namespace {

// Of each half of a turn.
constexpr float flipTime = 0.15f;
constexpr Vec3 edgeOn{0, 90, 0};

}  // namespace

REGISTER_COMPONENT(BossStageItem);

void BossStageItem::Bind(Binder& bind) {
    bind.Field("objectFront", objectFront);
    bind.Field("objectBack", objectBack);
    bind.Field("btnFront", btnFront);
    bind.Field("btnBack", btnBack);
    bind.Field("btnChallenge", btnChallenge);
    bind.Field("frontImageBossIcon", frontImageBossIcon);
    bind.Field("frontTextPBossName", frontTextPBossName);
    bind.Field("textPStageName", textPStageName);
    bind.Field("imageBossIcon", imageBossIcon);
    bind.Field("imageAbilityIcon", imageAbilityIcon);
    bind.Field("textPBossName", textPBossName);
    bind.Field("textPBossInfo", textPBossInfo);
    bind.Field("textPWinRate", textPWinRate);
    bind.Field("imageGaugeWinRate", imageGaugeWinRate);
    bind.Field("imageLeftRewardIcon", imageLeftRewardIcon);
    bind.Field("textPLeftReward", textPLeftReward);
    bind.Field("imageRightRewardIcon", imageRightRewardIcon);
    bind.Field("textPRightReward", textPRightReward);
    bind.Action("FlipToFront", &BossStageItem::FlipToFront);
    bind.Action("FlipToBack", &BossStageItem::FlipToBack);
}

void BossStageItem::UpdateLocalContent(const SOBossStage& localData, bool isActive) {
    // An inactive stage only loses its turning buttons here; the challenge button is set up either
    // way.
    btnFront->SetEnabled(isActive);
    btnBack->SetEnabled(isActive);
    frontImageBossIcon->sprite = localData.bossFrontSprite;
    imageBossIcon->sprite = localData.bossSpriteColor;
    frontTextPBossName->text = textPBossName->text = localData.BossName();
    // The index counts from 0 and the text keys from 1, so index 0 uses SCENE_BOSS_StageName1.
    textPStageName->text = Localize(fmt::format("SCENE_BOSS_StageName{}", localData.BossIndex + 1));
    textPBossInfo->text = Localize(fmt::format("HEAD_INFO_{}", localData.bossHead->Index));
    imageAbilityIcon->sprite = localData.bossHead->AbilityIcon;
    imageLeftRewardIcon->sprite = localData.SpriteLeftReward;
    textPLeftReward->text = std::to_string(localData.CountLeftReward);
    imageRightRewardIcon->sprite = localData.SpriteRightReward;
    textPRightReward->text = std::to_string(localData.CountRightReward);
    InitButton(localData);
}

void BossStageItem::InitButton(const SOBossStage& localData) {
    btnChallenge->Init(localData);
}

void BossStageItem::UpdateNetworkContent(const BossData& networkData) {
    const double rate = networkData.WinRate();
    textPWinRate->text = Localize("SCENE_BOSSCHALLENGE_Kill", networkData.SuccessCount, Format::Fixed(rate, 2));
    // The rate is in percent and the gauge runs from 0 to 1: a rate of 37.5 fills 0.375 of it.
    imageGaugeWinRate->fillAmount = static_cast<float>(rate / 100);
}

void BossStageItem::FlipToFront() {
    Flip(objectBack, objectFront);
    // The member and its enum share a name; in front of :: the language looks only for the type.
    ButtonStatus = ButtonStatus::Front;
}

void BossStageItem::FlipToBack() {
    Flip(objectFront, objectBack);
    ButtonStatus = ButtonStatus::Back;
    UiViewBossLeague::instance->FlipToFrontExcept(*this);
}

// The face that is edge-on is also hidden, so that it takes no touches.
void BossStageItem::Flip(Ref<Object> from, Ref<Object> to) {
    // A turn still in progress is dropped, so that two sequences never rotate the same faces.
    // Turning to the face already shown rotates the hidden one first, and so changes nothing that
    // can be seen.
    flip.Kill();
    flip = Tween::Sequence(this)
               .Append(Tween::LocalRotate(from, edgeOn, flipTime))
               .Call([from, to] {
                   // The swap comes halfway, after 0.15 of 0.3 seconds, when the outgoing face
                   // shows no width. The incoming one is expected to be edge-on too, as the turn
                   // that hid it left it.
                   from->Hide();
                   to->Show();
               })
               .Append(Tween::LocalRotate(to, Vec3(0), flipTime));
}

}  // namespace game
