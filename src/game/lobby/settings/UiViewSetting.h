// The lobby's settings: volumes, graphics and language, which belong to the device; the account's link to a name and
// password; and the ways to get help.
#pragma once

#include "game/app/text/Language.h"
#include "game/app/ui/UIView.h"
#include "game/lobby/settings/Links.h"

namespace cloud {
struct Response;
}

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

class UiViewSetting : public Singleton<UiViewSetting, UIView> {
public:
    void Bind(Binder& bind) override;
    void UpdateContent() override;
    void EnableCanvas() override;

    // Loads the lobby again in that language.
    void SetLanguage(Language language);
    void CopyID();
    // Links the guest account to a name and password.
    void SignIn();
    // The next start asks how to sign in.
    void ClearLoginCache();

    Links links;

private:
    // A volume's slider and the speaker beside it.
    struct VolumeControl {
        void Bind(Binder& bind);
        void Show(float volume);
        // Follows the slider.
        void Set(float& volume);
        // Mutes, or returns to the full volume.
        void Click();

        Ref<Slider> slider;
        Ref<Image> image;
        Sprite spriteOn;
        Sprite spriteOff;
    };

    void OnCreated() override;
    void SetGraphicQuality(bool high);
    void OnLinkAnswer(const cloud::Response& response);
    void OnLinkCancelled();
    void ShowLinked(bool linked);

    VolumeControl music;
    VolumeControl effects;
    Ref<Object> imageQualityHighEnabled;
    Ref<Object> imageQualityLowEnabled;
    Ref<Object> panelLanguage;
    // The mark of each language's button, in the order of Language.
    std::vector<Ref<Object>> languageMark;
    Ref<Object> buttonLink;
    Ref<Object> linkedMark;
    Ref<Object> buttonSupportMail;
    Ref<Object> buttonWebSite;
    Ref<Text> textPID;
    Ref<Text> textPVersion;
};

}  // namespace game
