// One full screen of the reward popup, showing one granted thing until it is tapped.
#pragma once

#include "game/app/ui/UIButton.h"

namespace engine {
class Image;
}

namespace game {

class UiViewRewardOpen;

class RewardItemAnimation : public UIButton {
public:
    static constexpr Color color_glow_normal{0, 1, 252 / 255.0f, 116 / 255.0f};

    void Bind(Binder& bind) override;

    void UpdateContent(UiViewRewardOpen* popup);
    void Play();
    // Passes it, and has the popup go on.
    void OnPointerClick(const PointerEvent& event) override;

    // It has been passed.
    bool Disabled = false;

protected:
    // The entrance, and the idling that follows it after `idleDelay`.
    virtual void RewardStartAnimation() = 0;
    virtual void RewardEndAnimation() = 0;

    // Lets the glow settle from that colour to its normal one.
    void Kindle(Color from, float seconds);
    // The glow's and the star's part of the idling; the caller joins its own.
    Tween IdleLoop();

    Ref<UiViewRewardOpen> RewardPopup;
    Ref<Image> img_bgColorGlow;
    Ref<Image> img_bg_blurStar;
    float idleSeconds = 0.7f;

private:
    Ref<Image> img_fullLight;
    SoundName entranceSound;
    float flashSeconds = 0.8f;
    float idleDelay = 0.8f;
};

}  // namespace game
