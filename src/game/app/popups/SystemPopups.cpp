// The popups with which the game itself interrupts the player.
#include "engine/device/Application.h"
#include "engine/ui/Text.h"
#include "game/app/loading/LoadingManager.h"
#include "game/app/network/NetworkManager.h"
#include "game/app/text/LocalizationManager.h"
#include "game/app/ui/UIPopup.h"
#include "game/data/Player.h"

namespace game {

// Offers to end the game; "Logout" offers nothing else.
class UiPopupQuit : public UIPopup {
public:
    void Bind(Binder& bind) override {
        UIPopup::Bind(bind);
        bind.Action("Quit", Application::Quit);
    }
};

// Tells a banned player why.
class UIPopupBan : public UiPopupQuit {
public:
    void Bind(Binder& bind) override {
        UiPopupQuit::Bind(bind);
        bind.Field("textPBanReason", textPBanReason);
    }

    // An operator writes the reason, so it may be no key of this version's.
    void UpdateContent() override {
        const std::string& reason = Player().BanReason;
        textPBanReason->text = Localize(LocalizationManager::HasText(reason) ? reason : "BAN_Other");
    }

private:
    void OnCreated() override { UpdateContent(); }

    Ref<Text> textPBanReason;
};

class UIPopupNetworkFail : public UIPopup {
public:
    void Bind(Binder& bind) override {
        UIPopup::Bind(bind);
        bind.Action("RestartApplication", &UIPopupNetworkFail::RestartApplication);
    }

private:
    void RestartApplication() {
        Pop();
        LoadingManager::instance->MoveSceneMain();
    }
};

// The backend ended this sign-in; signing in again cures it, and nothing waiting on the device is lost meanwhile.
class UIPopupSignedOut : public UIPopup {
public:
    void Bind(Binder& bind) override {
        UIPopup::Bind(bind);
        bind.Action("SignInAgain", [this] {
            Pop();
            NetworkManager::instance->SignInAgain();
        });
    }
};

REGISTER_COMPONENT(UiPopupQuit);
REGISTER_COMPONENT(UIPopupBan);
REGISTER_COMPONENT(UIPopupNetworkFail);
REGISTER_COMPONENT(UIPopupSignedOut);

}  // namespace game
