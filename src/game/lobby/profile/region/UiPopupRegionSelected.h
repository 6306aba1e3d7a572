// Plays the welcome of the region that the player has just paid to join, and closes after it.
#pragma once

#include "game/app/ui/UIPopup.h"

namespace game {

class RegionReveal;

class UiPopupRegionSelected : public UIPopup {
public:
    void Bind(Binder& bind) override;

    void PlayAnimation(int selectedRegion);
    void ShowRegionSelectAnimationEnd();

private:
    Ref<RegionReveal> reveal;
    bool ending = false;
};

}  // namespace game
