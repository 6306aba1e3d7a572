/*
 * Keeps two sliders, two icons and SoundManager's volumes in step. Opening the view copies the
 * volumes to the sliders; the bound setters carry a slider's value back, save it and redraw the
 * icons. The sliders have scales of their own, so each conversion must use the same scale in both
 * directions.
 */
#include "game/battle/hud/settings/UiViewInGameSetting.h"

#include "engine/device/Device.h"
#include "engine/ui/controls/Slider.h"
#include "game/app/sound/SoundManager.h"
#include "game/app/text/LocalizationManager.h"
#include "game/app/ui/ToastManager.h"
#include "game/app/ui/UIPopup.h"
#include "game/data/UserDataManager.h"

namespace game {

REGISTER_COMPONENT(UiViewInGameSetting);

namespace {

// The slider's value at a volume of 1, which is its end. Unmuting puts both sliders at 10, the usual volumes: music
// at half, effects at full.
constexpr float musicScale = 20;
constexpr float effectsScale = 10;
constexpr float unmutedValue = 10;

// Does not remember the level before muting: a slider at 4 goes to 0, and then to 10. Only the
// slider is moved here; the volume and the icon follow when the bound setter runs.
void ToggleMute(Slider& slider) {
    slider.SetValue(slider.Value() > 0 ? 0 : unmutedValue);
}

}  // namespace

void UiViewInGameSetting::Bind(Binder& bind) {
    UIView::Bind(bind);
    bind.Field("sliderBGMVolume", sliderBGMVolume);
    bind.Field("sliderSFXVolume", sliderSFXVolume);
    bind.Field("imageBGM", imageBGM);
    bind.Field("imageSFX", imageSFX);
    bind.Required("spriteBGMOn", spriteBGMOn);
    bind.Required("spriteBGMOff", spriteBGMOff);
    bind.Required("spriteSFXOn", spriteSFXOn);
    bind.Required("spriteSFXOff", spriteSFXOff);
    bind.Action("SetBGMVolume", &UiViewInGameSetting::SetBGMVolume);
    bind.Action("SetSFXVolume", &UiViewInGameSetting::SetSFXVolume);
    bind.Action("ClickBGMVolume", [this] { ToggleMute(*sliderBGMVolume); });
    bind.Action("ClickSFXVolume", [this] { ToggleMute(*sliderSFXVolume); });
    bind.Action("OpenSurrenderPopup", &UiViewInGameSetting::OpenSurrenderPopup);
    bind.Action("CopyID", &UiViewInGameSetting::CopyID);
}

// The volumes are read again at each opening, so a change made elsewhere shows up.
void UiViewInGameSetting::EnableCanvas() {
    UIView::EnableCanvas();
    UpdateContent();
}

// The sliders come first, because UpdateIcons reads them and not SoundManager.
void UiViewInGameSetting::UpdateContent() {
    sliderBGMVolume->SetValueSilently(SoundManager::instance->BGMVolume * musicScale);
    sliderSFXVolume->SetValueSilently(SoundManager::instance->SFXVolume * effectsScale);
    UpdateIcons();
}

// Undoes the scaling of UpdateContent: a slider at 5 gives a music volume of 0.25.
void UiViewInGameSetting::SetBGMVolume() {
    SoundManager::instance->BGMVolume = sliderBGMVolume->Value() / musicScale;
    SoundManager::instance->SaveLocalVolumeData();
    UpdateIcons();
}

// On this scale a slider at 5 gives 0.5, twice what the music would get.
void UiViewInGameSetting::SetSFXVolume() {
    SoundManager::instance->SFXVolume = sliderSFXVolume->Value() / effectsScale;
    SoundManager::instance->SaveLocalVolumeData();
    UpdateIcons();
}

// Both icons are redrawn even if one slider moved. Zero alone counts as off; the faintest volume
// still shows the icon for on.
void UiViewInGameSetting::UpdateIcons() {
    imageBGM->sprite = sliderBGMVolume->Value() > 0 ? spriteBGMOn : spriteBGMOff;
    imageSFX->sprite = sliderSFXVolume->Value() > 0 ? spriteSFXOn : spriteSFXOff;
}

// This view is taken off before the popup goes up, so cancelling the popup does not lead back to
// the settings.
void UiViewInGameSetting::OpenSurrenderPopup() {
    UIViewNavigation::Pop();
    UIPopupNavigation::Push("Surrender");
}

void UiViewInGameSetting::CopyID() {
    Device::SetClipboard(UserDataManager::AuthUID);
    ToastManager::PrintToast(Localize("TOASTMSG_004"));
}

}  // namespace game
