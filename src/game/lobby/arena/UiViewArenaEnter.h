// Sells the arena's tickets. The first of a day is free, and each further one costs more crystals.
#pragma once

#include "game/app/ui/UIView.h"

namespace engine {
class Text;
}

namespace game {

class UIButton;

class UiViewArenaEnter : public Singleton<UiViewArenaEnter, UIView> {
public:
    // In crystals, for today's next entry.
    static int GetArenaFee();
    // Grants a ticket and starts a new deck. It neither counts the entry nor takes the fee.
    static void BuyArenaTicket();

    void Bind(Binder& bind) override;
    void EnableCanvas() override;
    void UpdateContent() override;

private:
    void PayCrystal();
    static void ShowArenaPage();

    Ref<UIButton> buttonPayCrystal;
    Ref<Text> text_Crystal;
};

}  // namespace game
