/*
 * Each time the canvas is enabled, UpdateContent writes the stored state into the controls:
 * volumes from SoundManager, quality and login method from Settings, and the links read once in
 * OnCreated. The volume and quality actions go the other way, storing the new value and redrawing
 * just their own part. SignIn is the flow that has to wait: the popup's code goes to the account
 * service, and OnLinkAnswer sorts the response into linked, conflict or failure.
 */
#include "game/lobby/settings/UiViewSetting.h"

#include "cloud/Client.h"
#include "engine/content/Scenes.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "engine/ui/controls/Slider.h"
#include "game/app/loading/LoadingManager.h"
#include "game/app/network/NetworkManager.h"
#include "game/app/popups/UIPopupAccount.h"
#include "game/app/sound/SoundManager.h"
#include "game/app/text/LocalizationManager.h"
#include "game/app/ui/ToastManager.h"
#include "game/data/UserDataManager.h"
#include "game/data/tables/LocalDataBase.h"

namespace game {
namespace {

constexpr const char* qualitySetting = "GraphicQuality";
constexpr const char* methodSetting = "PrevLoginMethod";
// The slider's value at full volume. SoundManager's volume is a fraction of it: 0.7 is shown as 7,
// and 7 is stored as 0.7.
constexpr float VolumeSteps = 10;

bool IsQualityHigh() {
    // With nothing stored yet the quality counts as high; any stored text other than "High" counts
    // as low.
    return Settings::GetString(qualitySetting, "High") == "High";
}

}  // namespace

REGISTER_COMPONENT(UiViewSetting);

void UiViewSetting::VolumeControl::Bind(Binder& bind) {
    bind.Required("slider", slider);
    bind.Required("image", image);
    bind.Required("spriteOn", spriteOn);
    bind.Required("spriteOff", spriteOff);
}

void UiViewSetting::VolumeControl::Show(float volume) {
    // Set silently because Set itself ends in Show: a slider that announced this change could
    // start the volume action again, and merely opening the screen would save the volumes.
    slider->SetValueSilently(volume * VolumeSteps);
    image->sprite = slider->Value() > 0 ? spriteOn : spriteOff;
}

// The reference is to SoundManager's own field, so the new value is already in place there when
// SaveLocalVolumeData is called.
void UiViewSetting::VolumeControl::Set(float& volume) {
    volume = slider->Value() / VolumeSteps;
    SoundManager::instance->SaveLocalVolumeData();
    Show(volume);
}

void UiViewSetting::VolumeControl::Click() {
    // Only the slider is moved here; storing the volume and changing the icon are Set's work. From
    // 4 it goes to 0, and from 0 to 10, so the level before muting is not remembered.
    slider->SetValue(slider->Value() > 0 ? 0 : VolumeSteps);
}

void UiViewSetting::Bind(Binder& bind) {
    UIView::Bind(bind);
    bind.Required("music", music);
    bind.Required("effects", effects);
    bind.Field("imageQualityHighEnabled", imageQualityHighEnabled);
    bind.Field("imageQualityLowEnabled", imageQualityLowEnabled);
    bind.Field("panelLanguage", panelLanguage);
    bind.Field("languageMark", languageMark);
    bind.Field("buttonLink", buttonLink);
    bind.Field("linkedMark", linkedMark);
    bind.Field("buttonSupportMail", buttonSupportMail);
    bind.Field("buttonWebSite", buttonWebSite);
    bind.Field("textPID", textPID);
    bind.Field("textPVersion", textPVersion);

    bind.Action("SetBGMVolume", [this] { music.Set(SoundManager::instance->BGMVolume); });
    bind.Action("SetSFXVolume", [this] {
        effects.Set(SoundManager::instance->SFXVolume);
        // Comes after Set, so the new effects volume is in place when the click is played.
        SoundManager::PlaySFX("Common_Click");
    });
    bind.Action("ClickBGMVolume", [this] { music.Click(); });
    bind.Action("ClickSFXVolume", [this] { effects.Click(); });
    bind.Action("SetGraphicQualityHigh", [this] { SetGraphicQuality(true); });
    bind.Action("SetGraphicQualityLow", [this] { SetGraphicQuality(false); });
    bind.Action("ToggleGraphicQuality", [this] { SetGraphicQuality(!IsQualityHigh()); });
    bind.Action("OpenSelectLang", [this] { panelLanguage->Show(); });
    bind.Action("CloseSelectLang", [this] { panelLanguage->Hide(); });
    bind.Action("SetLanguage", &UiViewSetting::SetLanguage);
    bind.Action("CopyID", &UiViewSetting::CopyID);
    bind.Action("SignIn", &UiViewSetting::SignIn);
    bind.Action("ClearLoginCache", &UiViewSetting::ClearLoginCache);
    bind.Action("CSMail", [this] { Device::OpenUrl(links.SupportMailUrl()); });
    bind.Action("ClickButtonVideoSite", [this] { Device::OpenUrl(links.webAddress); });
}

void UiViewSetting::OnCreated() {
    UIView::OnCreated();
    links = Links::Load();
}

void UiViewSetting::EnableCanvas() {
    UIView::EnableCanvas();
    UpdateContent();
}

void UiViewSetting::UpdateContent() {
    // Closes a language panel that was left open the last time.
    panelLanguage->Hide();
    for (int i = 0; i < std::ssize(languageMark); ++i)
        languageMark[i]->SetActive(static_cast<Language>(i) == LocalizationManager::CurrentLanguage());
    // Going through the setter updates both quality marks. It also writes the value back, so the
    // default "High" is stored the first time the screen is shown.
    SetGraphicQuality(IsQualityHigh());
    textPID->text = Localize("SCENE_SETTING_PlayerID", UserDataManager::AuthUID);
    music.Show(SoundManager::instance->BGMVolume);
    effects.Show(SoundManager::instance->SFXVolume);
    ShowLinked(Settings::GetString(methodSetting) != "Anonymous");
    textPVersion->text = LocalDataBase::Version;
    // The mail and web actions do not check their links. Hiding the button of an empty one is what
    // keeps it from being pressed.
    buttonSupportMail->SetActive(!links.supportAddress.empty());
    buttonWebSite->SetActive(!links.webAddress.empty());
}

void UiViewSetting::SetGraphicQuality(bool high) {
    Settings::SetString(qualitySetting, high ? "High" : "Low");
    imageQualityHighEnabled->SetActive(high);
    imageQualityLowEnabled->SetActive(!high);
}

void UiViewSetting::SetLanguage(Language language) {
    LocalizationManager::SetLanguage(language);
    // Texts already on the screen were filled with strings of the old language, and loading the
    // scene fills them again.
    LoadingManager::instance->MoveSceneMain();
}

void UiViewSetting::CopyID() {
    Device::SetClipboard(UserDataManager::AuthUID);
    ToastManager::PrintToast(Localize("TOASTMSG_004"));
}

void UiViewSetting::ClearLoginCache() {
    // Only the two stored entries are emptied. The running session goes on: no scene is loaded and
    // the view is not redrawn.
    Settings::SetString(methodSetting, "");
    Settings::SetString("PrevAnonymousLoginID", "");
    ToastManager::PrintToast(Localize("SCENE_SETTING_SignedOut"));
}

// The screen is blocked until the answer, so that no battle can start under an account that is about to change.
void UiViewSetting::SignIn() {
    // The popup may outlast this view, so the callback is tied to the view's life.
    UIPopupAccount::Ask(WhileAlive(this, [this](const std::string& code) {
        if (code.empty()) return OnLinkCancelled();
        const Task answered;
        // The answer's callback holds a copy of this task, and completing that copy ends the wait
        // registered here.
        NetworkManager::instance->AddTask(answered, true);
        cloud::Client::Current().accounts.Link(
            code, [answered, view = Ref<UiViewSetting>(this)](const cloud::Response& response) {
                // Completed first, whatever the response says and whether or not the view still
                // exists. Behind the check below, a view destroyed in the meantime would leave the
                // screen blocked.
                answered.Complete(true);
                if (view) view->OnLinkAnswer(response);
            });
    }));
}

void UiViewSetting::OnLinkAnswer(const cloud::Response& response) {
    if (response.Ok()) {
        Settings::SetString(methodSetting, "Social");
        ToastManager::PrintToast(Localize("TOASTMSG_007"));
        // The mark is switched by hand, since UpdateContent does not run again after the answer.
        ShowLinked(true);
    } else if (response.status == cloud::Response::Conflict) {
        // The name has an account already. The device keeps the key that it was just given, and signs in there.
        Settings::SetString(methodSetting, "Social");
        ToastManager::PrintToast(Localize("TOASTMSG_014"));
        Scenes::Load("Login");
    } else {
        // The stored login method and the link button are left as they were, so the player can try
        // again.
        cloud::Accounts::SignOutOfGameServices();
        ToastManager::PrintToast(Localize("TOASTMSG_006"));
    }
}

// Giving up is told as a link that did not happen.
void UiViewSetting::OnLinkCancelled() {
    ToastManager::PrintToast(Localize("TOASTMSG_006"));
    ShowLinked(false);
}

void UiViewSetting::ShowLinked(bool linked) {
    // The two are opposites, so exactly one of them is switched on.
    buttonLink->SetActive(!linked);
    linkedMark->SetActive(linked);
}

}  // namespace game
