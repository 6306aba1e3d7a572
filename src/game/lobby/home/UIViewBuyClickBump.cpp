#include "game/app/loading/LoadingManager.h"
#include "game/app/ui/UIPopup.h"
#include "game/app/ui/UIView.h"

namespace game {

// A view from whose buttons and clips content starts any of the tutorials.
class UIViewBuyClickBump : public Singleton<UIViewBuyClickBump, UIView> {
public:
    void Bind(Binder& bind) override {
        UIView::Bind(bind);
        for (const std::string popup : {"Tutorial1_1", "Tutorial1_3", "Tutorial2_1", "Tutorial3_1", "Tutorial4_1"})
            bind.Action("Start" + popup, [popup] { UIPopupNavigation::Push(popup); });
        bind.Action("StartTutorial1_2", [] { LoadingManager::instance->MoveSceneTutorialGameScene(); });
    }
};

REGISTER_COMPONENT(UIViewBuyClickBump);

}  // namespace game
