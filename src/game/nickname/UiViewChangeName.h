// Where the player types a new nickname. It is judged at every keystroke, and the pay button shows only while it
// passes.
#pragma once

#include "game/app/ui/UIView.h"
#include "game/nickname/NicknameRules.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace game {

class UIButton;

class UiViewChangeName : public Singleton<UiViewChangeName, UIView> {
public:
    void Bind(Binder& bind) override;
    void UpdateContent() override;
    void EnableCanvas() override;

    void CheckNickName();
    // Gives way to the confirmation.
    void ClickButtonChangeNickName();

    int CrystalFee = 240;

private:
    NicknameRules rules;
    Ref<UIButton> buttonPayCrystal;
    Ref<InputField> inputField;
    Ref<Text> textPByteCount;
    Ref<Text> textPConditionResult;
    Ref<Text> priceText;
};

}  // namespace game
