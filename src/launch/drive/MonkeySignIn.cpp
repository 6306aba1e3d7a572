// The monkey's accounts: the operator signing it out, the way back in, and the account popup, where it types only what
// it can type again.
#include "cloud/Accounts.h"
#include "engine/device/Settings.h"
#include "game/data/UserDataManager.h"
#include "launch/drive/Buttons.h"
#include "launch/drive/Command.h"
#include "launch/drive/Monkey.h"

namespace launch {
namespace {

using engine::Settings;

// Every login it makes has this one; the wrong ones it tries are too short to make a login with.
constexpr const char* password = "monkey-password";

bool IsOver(const char* popup) {
    const Json popups = ScreenPart::Of("popups");
    return !popups.empty() && popups.back() == popup;
}

}  // namespace

void Monkey::SignOut() {
    const Json scene = ScreenPart::Of("scene");
    if (!driver.ReachesStore() || signedOutOf || game::UserDataManager::AuthUID.empty() || scene == "Splash" ||
        scene == "Login" || scene == "AppInit") {
        return;
    }
    Do("signout");
    signedOutOf = {game::UserDataManager::AuthUID, login};
    backAtSignIn = false;
}

// A key comes only with the right password, for the login typed last, since nothing is typed while an answer is
// awaited. A guest's sign-in is the only way to the anonymous method; a sign-in with a key makes the player that key's
// login's, and so does a link, which leaves the account as it was.
void Monkey::FollowAccount() {
    if (const std::string key = Settings::GetString(cloud::Accounts::deviceKeySetting); key != deviceKey) {
        deviceKey = key;
        keyLogin = key.empty() ? "" : lastFilled;
    }
    const std::string method = Settings::GetString("PrevLoginMethod");
    const std::string& uid = game::UserDataManager::AuthUID;
    const Json scene = ScreenPart::Of("scene");
    if (method == "Anonymous") {
        login.clear();
    } else if (method == "Social" && (uid != lastUid || scene == "AppInit" || login.empty())) {
        login = keyLogin;
    }
    lastUid = uid;
    if (!signedOutOf) return;
    if (scene == "Login") {
        backAtSignIn = true;
    } else if (backAtSignIn && scene != "Splash") {
        if (uid != signedOutOf->uid) throw CommandError("signed in again as {} and not {}", uid, signedOutOf->uid);
        signedOutOf.reset();
    }
}

// False when it leaves the move to chance.
bool Monkey::SignInMove() {
    if (signedOutOf &&
        (ScreenPart::Of("scene") == "Login" || IsOver("Account") || (Button::IsReady("SignInAgain") && Chance(0.5)))) {
        SignBackIn();
        return true;
    }
    if (!IsOver("Account")) return false;
    FillAccount();
    return true;
}

// A guest signs in as a guest again, and a named player with the password.
void Monkey::SignBackIn() {
    const std::string& account = signedOutOf ? signedOutOf->login : login;
    if (Button::IsReady("SignInAgain")) return Do("tap SignInAgain");
    if (IsOver("Account")) {
        if (!Button::IsReady("buttonSubmit")) return;
        if (account.empty()) return Do("key Escape");
        return Submit(account, password, "buttonSubmit");
    }
    const char* choice = account.empty() ? "SignInAnonymous" : "SignInSocial";
    if (Button::IsReady(choice)) Do(fmt::format("tap {}", choice));
}

void Monkey::FillAccount() {
    if (!Button::IsReady("buttonSubmit")) return;
    switch (Below(8)) {
        case 0:
        case 1:
            logins.push_back(fmt::format("monkey{}", Below(1'000'000)));
            return Submit(logins.back(), password, "buttonCreate");
        case 2:
        case 3:
            if (!logins.empty()) return Submit(logins[Below(logins.size())], password, "buttonSubmit");
            [[fallthrough]];
        case 4:
        case 5: {
            // A name of its own, taken, unknown or none, with a password that is wrong or too short.
            const std::string name = logins.empty() || Chance(0.5) ? OneOf({"", "monkey", "한글이름", "Bob7"})
                                                                   : logins[Below(logins.size())];
            return Submit(name, OneOf({"", "short", "1234567"}), Chance(0.5) ? "buttonCreate" : "buttonSubmit");
        }
        default: return Do("key Escape");
    }
}

void Monkey::Submit(const std::string& name, const std::string& secret, const char* button) {
    lastFilled = name;
    Retype("inputName", name);
    Retype("inputPassword", secret);
    Do(fmt::format("tap {}", button));
}

void Monkey::Retype(const std::string& field, const std::string& text) {
    constexpr int longestEntry = 64;
    Do("tap " + field);
    Do("key End");
    for (int i = 0; i < longestEntry; ++i) Do("key Backspace");
    if (!text.empty()) Do("type " + text);
}

}  // namespace launch
