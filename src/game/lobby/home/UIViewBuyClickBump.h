// A view through which the lobby's buttons and clips can start any of the tutorials.
#pragma once

#include "game/app/ui/UIView.h"

namespace game {

class UIViewBuyClickBump : public Singleton<UIViewBuyClickBump, UIView> {
public:
    // The actions StartTutorial1_1 to StartTutorial4_1, for any view that offers them.
    static void BindTutorialStarts(Binder& bind);

    void Bind(Binder& bind) override;
};

}  // namespace game
