// Asks whether the player really means to give the run up.
#include "game/app/ui/UIPopup.h"
#include "game/battle/stage/flow/StageManager.h"

namespace game {

class UiPopupSurrender : public UIPopup {
public:
    void Bind(Binder& bind) override {
        UIPopup::Bind(bind);
        bind.Action("Surrender", &UiPopupSurrender::Surrender);
        bind.Action("Cancel", &UIPopup::Pop);
    }

private:
    void Surrender() {
        StageManager::instance->IsSurrender = true;
        StageManager::instance->EndBattle(false);
        Pop();
    }
};

REGISTER_COMPONENT(UiPopupSurrender);

}  // namespace game
