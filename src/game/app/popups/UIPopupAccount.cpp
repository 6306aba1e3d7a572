#include "game/app/popups/UIPopupAccount.h"

#include "cloud/Client.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "game/app/sound/SoundManager.h"
#include "game/app/text/LocalizationManager.h"
#include "game/data/record/Callback.h"

namespace game {
namespace {

// Of a new account that was given both a name and a password, the server refuses a password that is too short, and a
// name or password that is too long or holds a control character. The fields let in neither of the last two, but for
// what an input method is still composing, so 400 is told as the first.
const char* ProblemKey(const cloud::Response& response, bool newAccount) {
    switch (response.status) {
        case 400: return newAccount ? "ACCOUNT_ShortPassword" : "ACCOUNT_Malformed";
        case 401: return "ACCOUNT_Wrong";
        case 409: return "ACCOUNT_Taken";
        case 429: return "ACCOUNT_TooManyTries";
        default: return "ACCOUNT_NoAnswer";
    }
}

}  // namespace

REGISTER_COMPONENT(UIPopupAccount);

void UIPopupAccount::Ask(OnCode onCode) {
    const auto popup = UIPopupNavigation::Push<UIPopupAccount>("Account");
    popup->onCode = std::move(onCode);
    popup->inputName->Focus();
}

void UIPopupAccount::Bind(Binder& bind) {
    UIPopup::Bind(bind);
    bind.Field("inputName", inputName);
    bind.Field("inputPassword", inputPassword);
    bind.Field("textProblem", textProblem);
    bind.Action("FocusPassword", [this] { inputPassword->Focus(); });
    // What was wrong no longer holds once the player changes an answer.
    bind.Action("ForgetProblem", [this] { textProblem->text.clear(); });
    bind.Action("SignIn", [this] { Submit(false); });
    bind.Action("CreateAccount", [this] { Submit(true); });
}

void UIPopupAccount::DisableCanvas() {
    UIPopup::DisableCanvas();
    if (const OnCode report = std::exchange(onCode, {})) report(code);
}

void UIPopupAccount::Submit(bool create) {
    if (waiting) return;
    SetWaiting(true);
    textProblem->text.clear();
    const bool newAccount = create && !inputName->Value().empty() && !inputPassword->Value().empty();
    const auto onAnswer = [this, newAccount](const cloud::Response& response, const std::string& answer) {
        code = answer;
        if (!code.empty()) return Pop();
        SetWaiting(false);
        textProblem->text = Localize(ProblemKey(response, newAccount));
        SoundManager::PlaySFX("Common_Error");
    };
    cloud::Client::Current().accounts.Authenticate(inputName->Value(), inputPassword->Value(), create,
                                                   WhileAlive(this, onAnswer));
}

void UIPopupAccount::SetWaiting(bool value) {
    waiting = value;
    waiting ? DisableUIButton() : EnableUIButton();
}

}  // namespace game
