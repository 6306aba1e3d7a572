// The head detail's button that pays coins and cards for the next class.
#pragma once

#include "game/app/ui/UIButton.h"

namespace game {

class Head;

class ButtonClassUpgrade : public UIButton {
public:
    void Bind(Binder& bind) override;
    void Init(const Head& head, bool owned);
    bool CheckCondition() override;

private:
    void ClassUp();

    const Head* injectedHead = nullptr;
    bool isOwned = false;
};

}  // namespace game
