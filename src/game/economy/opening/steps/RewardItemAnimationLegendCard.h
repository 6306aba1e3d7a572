// The reward screen of a legendary head. Light gathers, the head spins up out of it as a shadow, takes its colours and
// steps aside, and its name and story are typed out. The first tap skips to that picture, and the next passes it.
#pragma once

#include "game/economy/opening/steps/RewardItemAnimationCard.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class RewardItemAnimationLegendCard : public RewardItemAnimationCard {
public:
    void Bind(Binder& bind) override;

    void UpdateContent(UiViewRewardOpen* popup, const Head& head, int amount) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void RewardStartAnimation() override;
    void RewardEndAnimation() override { takesTaps = true; }

    void SpawnModel(const Head& head);
    void ModelAnimation();
    void LegendInfoShow();
    void Skip();
    void ColorModel(Color from);
    void Attack();

    Ref<ParticleSystem> ptcl_legendOpen;
    // Hidden until the head appears.
    Ref<Object> go_model;
    Ref<Object> modelSpawnTarget;
    Ref<Object> whenRevealed;
    // Hidden until the texts are typed.
    Ref<Object> legendInfo;
    Ref<Object> rt_legendInfoBG;
    Ref<Text> tmp_legendInfo;
    Color color_glow_legend;
    // Of the head's fade from black.
    float tweenTime = 0;
    float delayTime = 0;
    float spinDegrees = 1860;
    float spinSeconds = 2;

    bool takesTaps = false;
    bool isComplete = false;
};

}  // namespace game
