// Puts a short-lived "miss" or "critical" text on an object.
#include "game/Prelude.h"

namespace game {

// Content calls one of two actions with the object to mark. Both go through BuildPopup, which
// makes the chosen template under that object, places it there and books its destruction
// DestroyTime later.
class PopupManager : public Component {
public:
    void Bind(Binder& bind) override {
        bind.Required("missPopup", missPopup);
        bind.Required("criticalPopup", criticalPopup);
        bind.Action("BuildMissPopup", &PopupManager::BuildMissPopup);
        bind.Action("BuildCriticalPopup", &PopupManager::BuildCriticalPopup);
    }

private:
    static constexpr float DestroyTime = 1;

    void BuildMissPopup(Ref<Object> parent) { BuildPopup(missPopup, parent); }
    void BuildCriticalPopup(Ref<Object> parent) { BuildPopup(criticalPopup, parent); }

    void BuildPopup(const Template& look, Ref<Object> parent) {
        const auto popup = look.Instantiate(parent);
        popup->SetPosition(parent->Position());
        CallLater(DestroyTime, [popup] {
            // The popup may have gone with its parent within that second, which leaves the
            // captured reference empty.
            if (popup) popup->Destroy();
        });
    }

    Template missPopup;
    Template criticalPopup;
};

REGISTER_COMPONENT(PopupManager);

}  // namespace game
