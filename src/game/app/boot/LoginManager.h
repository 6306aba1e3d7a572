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
    void SignInWithCode(const std::string& code);
    // The buttons and their warning, or else the stand-by bar.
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
