// The reward screen of some cards of one head. The card pops up in its rarity's colour, and little cards fly from it
// into the head's gauge, which counts up from what the player had before the grant.
#pragma once

#include "game/economy/opening/steps/RewardItemAnimation.h"

namespace engine {
class Text;
}

namespace game {

class Head;
class MaterialGauge;

class RewardItemAnimationCard : public RewardItemAnimation {
public:
    void Bind(Binder& bind) override;

    virtual void UpdateContent(UiViewRewardOpen* popup, const Head& head, int amount);
    // At most that many little cards fly.
    void PlayMaterialBurst(int icons);

protected:
    void RewardStartAnimation() override;
    void RewardEndAnimation() override;

    // The texts and the mark that a legendary card has too.
    void BindLabels(Binder& bind);
    void FillLabels(UiViewRewardOpen* popup, const Head& head, int amount);

    Ref<Text> tmp_cardType;
    Ref<Text> tmp_cardName;
    Ref<Object> rt_newText;
    bool isNew = false;

private:
    void CountUp();

    Ref<Text> tmp_cardCount;
    Ref<Image> img_cardChar;
    Ref<Image> img_cardBG;
    Ref<MaterialGauge> rt_progressBarGroup;
    Ref<Object> textPUpgradeAvailable;
    Ref<Object> ProgressiveLeftIcons;
    Ref<Object> rt_arrow;
    Ref<Object> rt_cardIcon;
    Ref<Object> tr_parent_cardIcon;
    // The lights and sparks that take the rarity's colour.
    std::vector<Ref<Visual>> rarityTinted;
    Color rarityColor = Color::White();
    SoundName burstSound;
    SoundName iconSound;
    // How long each part takes to pop in, and how long after the last it starts.
    float popSeconds = 0.28f;
    float popInterval = 0.04f;
    // When the first little card leaves for the gauge, and how long after it each next one.
    float iconDelay = 0.2f;
    float iconInterval = 0.011f;

    // Null in a preview.
    const Head* injectedHead = nullptr;
    int cardAmount = 0;
    int have = 0;
};

}  // namespace game
