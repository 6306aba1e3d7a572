// The settings that can be reached during a battle: the two volumes, the account's id, and giving up.
#pragma once

#include "game/app/ui/UIView.h"

namespace engine {
class Slider;
}

namespace game {

class UiViewInGameSetting : public Singleton<UiViewInGameSetting, UIView> {
public:
    void Bind(Binder& bind) override;

    void EnableCanvas() override;
    void UpdateContent() override;

private:
    void SetBGMVolume();
    void SetSFXVolume();
    void UpdateIcons();
    void OpenSurrenderPopup();
    void CopyID();

    Ref<Slider> sliderBGMVolume;
    Ref<Slider> sliderSFXVolume;
    Ref<Image> imageBGM;
    Ref<Image> imageSFX;
    Sprite spriteBGMOn;
    Sprite spriteBGMOff;
    Sprite spriteSFXOn;
    Sprite spriteSFXOff;
};

}  // namespace game
