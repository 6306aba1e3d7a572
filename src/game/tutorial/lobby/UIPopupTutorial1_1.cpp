#include "game/app/loading/LoadingManager.h"
#include "game/tutorial/UIPopupTutorial.h"
#include "game/tutorial/pointing/Spotlight.h"

namespace game {

// Greets a new player and sends them into the first battle, which is what completes it.
class UIPopupTutorial1_1 : public UIPopupTutorial {
public:
    void Bind(Binder& bind) override {
        UIPopupTutorial::Bind(bind);
        bind.Field("buttonEnterLeague", buttonEnterLeague);
        bind.Action("ShowButtonEnterLeague", [this] { PointAt(buttonEnterLeague); });
        bind.Action("ButtonClickEnterLeague", &UIPopupTutorial1_1::ButtonClickEnterLeague);
    }

private:
    void ButtonClickEnterLeague() {
        StopPointingAt(buttonEnterLeague);
        MoveNextStep();
        LoadingManager::instance->MoveSceneTutorialGameScene();
    }

    Ref<Spotlight> buttonEnterLeague;
};

REGISTER_COMPONENT(UIPopupTutorial1_1);

}  // namespace game
