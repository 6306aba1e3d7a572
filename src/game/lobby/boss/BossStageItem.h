// A boss's card. The challenge is on its back, and a locked card cannot be turned over.
#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

class BossData;
class ButtonChallenge;
class UIButton;
struct SOBossStage;

enum class ButtonStatus { Front, Back };

class BossStageItem : public Component {
public:
    void Bind(Binder& bind) override;

    void UpdateLocalContent(const SOBossStage& localData, bool isActive);
    void InitButton(const SOBossStage& localData);
    void UpdateNetworkContent(const BossData& networkData);
    void FlipToFront();
    // Turns every other card to its front.
    void FlipToBack();

    game::ButtonStatus ButtonStatus = ButtonStatus::Front;

private:
    void Flip(Ref<Object> from, Ref<Object> to);

    Ref<Object> objectFront;
    Ref<Object> objectBack;
    Tween flip;
    Ref<UIButton> btnFront;
    Ref<UIButton> btnBack;
    Ref<ButtonChallenge> btnChallenge;

    Ref<Image> frontImageBossIcon;
    Ref<Text> frontTextPBossName;
    Ref<Text> textPStageName;
    Ref<Image> imageBossIcon;
    Ref<Image> imageAbilityIcon;
    Ref<Text> textPBossName;
    Ref<Text> textPBossInfo;
    Ref<Text> textPWinRate;
    Ref<Image> imageGaugeWinRate;
    Ref<Image> imageLeftRewardIcon;
    Ref<Text> textPLeftReward;
    Ref<Image> imageRightRewardIcon;
    Ref<Text> textPRightReward;
};

}  // namespace game
