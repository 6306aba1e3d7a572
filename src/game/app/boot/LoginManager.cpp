/*
 * Picks a sign-in by the method stored in the settings, or shows the buttons when none is stored.
 * The requests that sign in share the callback made by OnSignedIn: success stores the account id
 * and the method and loads the scene "AppInit", while failure leads to a timed retry, a wait for
 * the network or the buttons. ShowButtons switches the screen between choosing and signing in, and
 * hiding the buttons also cancels a pending retry.
 */
#include "game/app/boot/LoginManager.h"

#include "cloud/Client.h"
#include "engine/content/Scenes.h"
#include "engine/device/Settings.h"
#include "engine/ui/Text.h"
#include "game/app/network/DeviceFull.h"
#include "game/app/popups/UIPopupAccount.h"
#include "game/app/sound/SoundManager.h"
#include "game/app/text/LocalizationManager.h"
#include "game/app/ui/UIPopup.h"
#include "game/data/UserDataManager.h"
#include "game/data/record/Callback.h"
#include "game/data/tables/LocalDataBase.h"

namespace game {

namespace {

// Holds "Anonymous" or "Social" after a successful sign-in; anything else leads to the buttons.
constexpr const char* methodSetting = "PrevLoginMethod";
// Seconds between tries while the network is away.
constexpr float retryDelay = 1;
// Seconds to wait when the server holds sign-ins back without saying for how long.
constexpr int usualLimitWait = 60;
// The routine's name, by which ShowButtons stops it.
constexpr const char* retryAfterLimit = "SignInAfterLimit";

cloud::Accounts& Accounts() {
    return cloud::Client::Current().accounts;
}

}  // namespace

REGISTER_COMPONENT(LoginManager);

void LoginManager::Bind(Binder& bind) {
    bind.Field("texPLoadingToolTip", texPLoadingToolTip);
    bind.Field("buttonSignInGameServices", buttonSignInGameServices);
    bind.Field("buttonSignInAnonymous", buttonSignInAnonymous);
    bind.Field("textPAnonymousWarning", textPAnonymousWarning);
    bind.Field("panelSignInNotice", panelSignInNotice);
    bind.Field("textPSignInNotice", textPSignInNotice);
    bind.Field("panelTempLoadingBar", panelTempLoadingBar);
    bind.Action("SignInAnonymous", &LoginManager::SignInAnonymous);
    bind.Action("SignInSocial", &LoginManager::SignInSocial);
}

void LoginManager::OnFirstFrame() {
    LocalDataBase::RollToolTip();
    texPLoadingToolTip->text = LocalDataBase::GetToolTip();
    SoundManager::PlayBGM("BGM_Title", false, false);
    SignInAsBefore();
}

void LoginManager::SignInAsBefore() {
    const std::string method = Settings::GetString(methodSetting);
    if (method == "Anonymous") {
        SignInAnonymousAgain();
    } else if (method == "Social") {
        SignInSocialAgain();
    } else {
        ShowButtons(true);
    }
}

// True means that the retry is taken care of and the caller must leave the screen alone. The
// stored method decides, not the one just tried: with none stored the answer is false, and the
// caller falls back on the buttons.
bool LoginManager::WaitForNetwork(const cloud::Response& response) {
    const std::string method = Settings::GetString(methodSetting);
    if (!response.IsPassing() || (method != "Anonymous" && method != "Social")) return false;
    // Checked before the plain wait, because a limit has its own length and leaves the buttons
    // usable meanwhile.
    if (response.status == cloud::Response::TooManyTries) {
        WaitOutLimit(response, "LOGIN_TooManyTries", &LoginManager::SignInAsBefore);
        return true;
    }
    ShowWaiting(true);
    CallLater(retryDelay, [this] {
        // Once the network is back, the sign-in starts over from the stored method. Until then a
        // hand-made response with status 0 goes through this method again; it has to count as
        // passing, or no further check would be set.
        if (cloud::Client::IsReachable()) return SignInAsBefore();
        WaitForNetwork({0});
    });
    return true;
}

// Trying sooner would only keep the limit spent. The player may choose another way meanwhile; once they do, the game
// does not try by itself, and while they are at it, or at anything else in a popup, it waits for them.
void LoginManager::WaitOutLimit(const cloud::Response& response, const char* noticeKey, Attempt again) {
    // A wait of 0 or less counts as not given.
    const int seconds = response.retryAfter > 0 ? response.retryAfter : usualLimitWait;
    ShowButtons(true);
    // Whole minutes, rounded up, so the notice never promises too early a try: 60 seconds give 1,
    // 61 give 2.
    ShowNotice(Localize(noticeKey, (seconds + 59) / 60));
    StartRoutine(retryAfterLimit, RetryAfterLimit(static_cast<float>(seconds), again));
}

Routine LoginManager::RetryAfterLimit(float seconds, Attempt again) {
    // Counted in real time, so the game's time scale does not stretch it. Popups are looked at
    // only after the wait: one that is open by then puts the try off until it has closed.
    co_await Wait(seconds, Timebase::Real);
    while (UIPopupNavigation::CheckHasPopup()) co_await NextFrame();
    (this->*again)();
}

void LoginManager::OfferChoice() {
    // With no method stored, SignInAsBefore shows the buttons and WaitForNetwork returns false.
    Settings::Delete(methodSetting);
}

void LoginManager::SignInAnonymous() {
    ShowButtons(false);
    // Passing this method as signUp makes a limit repeat this very call. SignInAsBefore would not
    // do, since a new player has no stored method and would only see the buttons again.
    Accounts().SignInAnonymously(true, OnSignedIn("Anonymous", &LoginManager::SignInAnonymous));
}

void LoginManager::SignInAnonymousAgain() {
    ShowButtons(false);
    // No signUp here: when a limit is hit, WaitForNetwork starts over from the stored method.
    Accounts().SignInAnonymously(false, OnSignedIn("Anonymous"));
}

// The buttons stay under the popup, and the bar shows only once a name has been accepted.
void LoginManager::SignInSocial() {
    UIPopupAccount::Ask(WhileAlive(this, [this](const std::string& code) { SignInWithCode(code); }));
}

void LoginManager::SignInSocialAgain() {
    ShowButtons(false);
    Accounts().AuthenticateAgain(WhileAlive(this, [this](const cloud::Response& response, const std::string& code) {
        // An empty code alone is not yet the end: if the network or a limit is the cause, the wait
        // takes over. Otherwise SignInWithCode turns the empty code into the buttons.
        if (code.empty() && WaitForNetwork(response)) return;
        SignInWithCode(code);
    }));
}

void LoginManager::SignInWithCode(const std::string& code) {
    // The screen is switched before the request goes out, so that the answer has the last word on
    // what shows. An empty code sends nothing.
    ShowButtons(code.empty());
    if (!code.empty()) Accounts().SignInWithCode(code, OnSignedIn("Social"));
}

void LoginManager::ShowButtons(bool shown) {
    for (const auto& choice : {buttonSignInGameServices, buttonSignInAnonymous, textPAnonymousWarning})
        choice->SetActive(shown);
    panelTempLoadingBar->SetActive(!shown);
    // Puts the usual words back on the bar, which a wait for the network may have changed.
    ShowWaiting(false);
    // Showing the buttons leaves the notice and the retry alone. Hiding them means that a sign-in
    // begins, so an old notice must go and a pending retry must not start a second sign-in. The
    // retry's own attempt comes through here too.
    if (shown) return;
    panelSignInNotice->SetActive(false);
    StopRoutine(retryAfterLimit);
}

void LoginManager::ShowNotice(std::string text) {
    textPSignInNotice->text = std::move(text);
    panelSignInNotice->SetActive(true);
}

void LoginManager::ShowWaiting(bool waiting) {
    panelTempLoadingBar->Find("amount")->Get<Text>()->text =
        Localize(waiting ? "LOGIN_WaitingForNetwork" : "LOGIN_SigningIn");
}

cloud::Accounts::Done LoginManager::OnSignedIn(std::string method, Attempt signUp) {
    // An empty uid marks the failure; the status only decides how to go on from it.
    return WhileAlive(this, [this, method, signUp](const cloud::Response& response, const std::string& uid) {
        if (uid.empty()) {
            Log::Error("{} sign-in encountered an error: {}", method, cloud::ErrorOf(response));
            // Comes before WaitForNetwork, which would turn away a player with no stored method
            // and so never repeat the sign-up.
            if (signUp && response.status == cloud::Response::TooManyTries)
                return WaitOutLimit(response, "LOGIN_TooManySignUps", signUp);
            if (WaitForNetwork(response)) return;
            TellIfDeviceFull(response);
            ShowButtons(true);
            // Its progress is the login's now, which was made on this device, and so the player knows its name.
            if (method == "Anonymous" && response.status == cloud::Response::Conflict)
                ShowNotice(Localize("LOGIN_GuestLinked"));
            return;
        }
        Log::Info("User signed in successfully: {} ({})", method, uid);
        // Stored before the scene is loaded, so that what starts there can find them. A failed try
        // does not get this far and leaves the remembered method as it was.
        UserDataManager::SetAuthUid(uid);
        Settings::SetString(methodSetting, method);
        // Kept apart from the method, so a later social sign-in does not overwrite the guest's id.
        if (method == "Anonymous") Settings::SetString("PrevAnonymousLoginID", uid);
        Scenes::Load("AppInit");
    });
}

}  // namespace game
