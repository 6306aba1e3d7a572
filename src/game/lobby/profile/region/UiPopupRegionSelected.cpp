/*
 * Hands the region to the reveal, and on the end action plays the closing animation before the
 * popup removes itself.
 */
#include "game/lobby/profile/region/UiPopupRegionSelected.h"

#include "game/lobby/profile/region/RegionReveal.h"

namespace game {
namespace {

constexpr float ClosingSeconds = 0.25f;

}  // namespace

REGISTER_COMPONENT(UiPopupRegionSelected);

void UiPopupRegionSelected::Bind(Binder& bind) {
    UIPopup::Bind(bind);
    bind.Field("reveal", reveal);
    bind.Action("ShowRegionSelectAnimationEnd", &UiPopupRegionSelected::ShowRegionSelectAnimationEnd);
}

void UiPopupRegionSelected::PlayAnimation(int selectedRegion) {
    reveal->Open(selectedRegion);
}

void UiPopupRegionSelected::ShowRegionSelectAnimationEnd() {
    // A repeated end action stops here, so that Pop is scheduled only once.
    if (std::exchange(ending, true)) return;
    reveal->Close();
    // Popping at once would cut off the closing animation.
    CallLater(ClosingSeconds, [this] { Pop(); });
}

}  // namespace game
