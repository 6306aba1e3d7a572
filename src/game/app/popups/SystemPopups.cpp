// The popups with which the game itself interrupts the player.
#include "engine/core/EnumNames.h"
#include "engine/device/Application.h"
#include "engine/ui/Text.h"
#include "game/app/loading/LoadingManager.h"
#include "game/app/network/NetworkManager.h"
#include "game/app/text/LocalizationManager.h"
#include "game/app/ui/UIPopup.h"
#include "game/data/Player.h"
#include "game/data/battle/GameMode.h"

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

// The backend ended this sign-in; signing in again cures it, and nothing waiting on the device is lost meanwhile. But
// signing in again starts the game afresh, which cuts a run under way short as a restart would, and that is said.
class UIPopupSignedOut : public UIPopup {
public:
    void Bind(Binder& bind) override {
        UIPopup::Bind(bind);
        bind.Field("textMessage", textMessage);
        bind.Action("SignInAgain", [this] {
            Pop();
            NetworkManager::instance->SignInAgain();
        });
    }

    void UpdateContent() override {
        const std::string& run = Player().RunUnderWay;
        if (run.empty()) return;
        switch (ParseEnum<GameMode>(run).value_or(GameMode::Normal)) {
            case GameMode::Arena: textMessage->text = Localize("POPUP_SignedOut_BodyInArena"); return;
            case GameMode::Boss: textMessage->text = Localize("POPUP_SignedOut_BodyInBoss"); return;
            default: textMessage->text = Localize("POPUP_SignedOut_BodyInLeague"); return;
        }
    }

private:
    void OnCreated() override { UpdateContent(); }

    Ref<Text> textMessage;
};

REGISTER_COMPONENT(UiPopupQuit);
REGISTER_COMPONENT(UIPopupBan);
REGISTER_COMPONENT(UIPopupNetworkFail);
REGISTER_COMPONENT(UIPopupSignedOut);

}  // namespace game
