/*
 * Shows progress towards a box as text, bar and badge, all worked out from one value in Show.
 */
#include "game/lobby/home/CardRewardGauge.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(CardRewardGauge);

void CardRewardGauge::Bind(Binder& bind) {
    UIButton::Bind(bind);
    bind.Required("capacity", capacity);
    bind.Required("box", box);
    bind.Field("amount", amount);
    bind.Field("bar", bar);
}

void CardRewardGauge::Show(int value, bool unlocked) {
    amount->text = fmt::format("{}/{}", value, capacity);
    // Points may pass the capacity: 12 of 10 reads "12/10" while the bar stays at 1.
    bar->fillAmount = Clamp01(static_cast<float>(value) / static_cast<float>(capacity));
    const bool canOpen = unlocked && value >= capacity;
    canOpen ? EnableNotice() : DisableNotice();
}

}  // namespace game
