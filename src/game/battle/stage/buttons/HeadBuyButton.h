// Buys a head. It is enabled, and shows a rising arrow, while the player has the gold and an empty cell.
#pragma once

#include "game/app/ui/UIButton.h"

namespace game {

class HeadBuyButton : public UIButton {
public:
    void Bind(Binder& bind) override;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    bool CheckCondition() override;
    void OnEnabled() override { SpriteArrow->Show(); }
    void OnDisabled() override { SpriteArrow->Hide(); }

private:
    Ref<Object> SpriteArrow;
};

}  // namespace game
