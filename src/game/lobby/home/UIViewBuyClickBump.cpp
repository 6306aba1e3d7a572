/*
 * Offers the tutorial starts as bindable actions, through a static method that other views can
 * call from their own Bind.
 */
#include "game/lobby/home/UIViewBuyClickBump.h"

#include "game/app/loading/LoadingManager.h"
#include "game/app/ui/UIPopup.h"

namespace game {

REGISTER_COMPONENT(UIViewBuyClickBump);

void UIViewBuyClickBump::BindTutorialStarts(Binder& bind) {
    for (const std::string popup : {"Tutorial1_1", "Tutorial1_3", "Tutorial2_1", "Tutorial3_1", "Tutorial4_1"})
        bind.Action("Start" + popup, [popup] { UIPopupNavigation::Push(popup); });
    // Kept out of the loop because this tutorial loads a scene, whereas the others push a popup.
    bind.Action("StartTutorial1_2", [] { LoadingManager::instance->MoveSceneTutorialGameScene(); });
}

void UIViewBuyClickBump::Bind(Binder& bind) {
    UIView::Bind(bind);
    BindTutorialStarts(bind);
}

}  // namespace game
