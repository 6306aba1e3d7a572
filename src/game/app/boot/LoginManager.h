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
    // A device that has signed in before waits for the network, rather than offering a choice it has made.
    // Also when the server limits sign-ins for a while, which is said, and waited out as long as it asks.
    bool WaitForNetwork(const cloud::Response& response);
    void WaitOutLimit(int seconds);
    Routine RetryAfterLimit(float seconds);
    void SignInWithCode(const std::string& code);
    // The buttons and their warning, or else the stand-by bar of a sign-in that begins.
    void ShowButtons(bool shown);
    // What the stand-by bar says.
    void ShowWaiting(bool waiting);
    cloud::Accounts::Done OnSignedIn(std::string method);

    Ref<Text> texPLoadingToolTip;
    Ref<Object> buttonSignInGameServices;
    Ref<Object> buttonSignInAnonymous;
    Ref<Object> textPAnonymousWarning;
    Ref<Text> textPSignInNotice;
    Ref<Object> panelTempLoadingBar;
};

}  // namespace game
