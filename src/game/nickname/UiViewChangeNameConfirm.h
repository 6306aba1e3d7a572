// Asks once more about a nickname that has passed the rules, then takes the fee and makes it the player's.
#pragma once

#include "game/app/ui/UIView.h"

namespace engine {
class Text;
}

namespace game {

class UIButton;

class UiViewChangeNameConfirm : public Singleton<UiViewChangeNameConfirm, UIView> {
public:
    void Bind(Binder& bind) override;
    using UIView::UpdateContent;
    void UpdateContent(std::string name);

    void ChangeNickName();

private:
    Ref<Text> textName;
    Ref<Text> priceText;
    Ref<UIButton> buttonChange;
    std::string targetName;
};

}  // namespace game
