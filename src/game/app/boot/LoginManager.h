// Signs the player in, the way they did last time or else the way they choose, and goes on to the boot.
#pragma once

#include "cloud/Accounts.h"
#include "game/Prelude.h"

namespace engine {
class Text;
}

namespace game {

class LoginManager : public Component {
public:
    void Bind(Binder& bind) override;

    // As the player's choice: the device's guest, or a new one in place of a guest that has since been given a login.
    void SignInAnonymous();
    void SignInSocial();
    // The next start offers the choice of how to sign in, rather than signing in as before by itself.
    static void OfferChoice();

private:
    void OnFirstFrame() override;
    // The way this device signed in last time, if it has.
    void SignInAsBefore();
    // With the key that this device kept from the last time.
    void SignInSocialAgain();
    // The guest that this device was last time; one that has a login now is left to its password.
    void SignInAnonymousAgain();
    // A device that has signed in before waits for the network, rather than offering a choice it has made.
    // Also when the server limits sign-ins for a while, which is said, and waited out as long as it asks.
    bool WaitForNetwork(const cloud::Response& response);
    // Says why in the words of `noticeKey`, and tries `again` once the wait is over.
    using Attempt = void (LoginManager::*)();
    void WaitOutLimit(const cloud::Response& response, const char* noticeKey, Attempt again);
    Routine RetryAfterLimit(float seconds, Attempt again);
    void SignInWithCode(const std::string& code);
    // The buttons and their warning, or else the stand-by bar of a sign-in that begins.
    void ShowButtons(bool shown);
    // Above the buttons, until a sign-in begins.
    void ShowNotice(std::string text);
    // What the stand-by bar says.
    void ShowWaiting(bool waiting);
    // A sign-in that may make a new account is held back by the server's sign-up limits at times, which a shared
    // network may well reach: `signUp` is tried again once they allow.
    cloud::Accounts::Done OnSignedIn(std::string method, Attempt signUp = nullptr);

    Ref<Text> texPLoadingToolTip;
    Ref<Object> buttonSignInGameServices;
    Ref<Object> buttonSignInAnonymous;
    Ref<Object> textPAnonymousWarning;
    // The notice's band, which keeps it legible over the title's heads.
    Ref<Object> panelSignInNotice;
    Ref<Text> textPSignInNotice;
    Ref<Object> panelTempLoadingBar;
};

}  // namespace game
