// Asks for the name and password of an account, or of one to create. It stands in for a phone's game services.
#pragma once

#include "game/app/ui/UIPopup.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace game {

class UIPopupAccount : public UIPopup {
public:
    // Gets the one-time code that signs in or links, or an empty one when the player gives up.
    using OnCode = std::function<void(const std::string& code)>;
    static void Ask(OnCode onCode);

    void Bind(Binder& bind) override;
    void DisableCanvas() override;

private:
    void Submit(bool create);
    void SetWaiting(bool value);

    OnCode onCode;
    std::string code;
    bool waiting = false;
    Ref<InputField> inputName;
    Ref<InputField> inputPassword;
    Ref<Text> textProblem;
};

}  // namespace game
