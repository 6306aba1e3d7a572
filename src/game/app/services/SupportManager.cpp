#include "game/app/services/SupportManager.h"

#include "game/app/ui/UIPopup.h"

namespace game {

// Gives a button beside it the action ShowFAQ.
class SupportFaqButton : public Component {
public:
    void Bind(Binder& bind) override {
        bind.Action("ShowFAQ", [] { SupportManager::instance->ShowFAQ(); });
    }
};

// The same, as the settings know it.
class UISupportFaq : public SupportFaqButton {};

REGISTER_COMPONENT(SupportManager);
REGISTER_COMPONENT(SupportFaqButton);
REGISTER_COMPONENT(UISupportFaq);

void SupportManager::ShowFAQ() const {
    if (ready) UIPopupNavigation::Push("FAQ");
}

}  // namespace game
