// A dialog that UIPopupNavigation makes from its template when it is wanted, and that is destroyed once it has closed.
#pragma once

#include "game/app/ui/UIPopupNavigation.h"
#include "game/app/ui/UIScreen.h"

namespace game {

class UIPopup : public UIScreen {
public:
    void Bind(Binder& bind) override;

    // How a popup closes itself.
    virtual void Pop();

    bool EnableBackKey = true;

private:
    void OnClosed() final { object->Destroy(); }
};

}  // namespace game
