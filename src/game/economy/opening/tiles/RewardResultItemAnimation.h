// A small picture of one granted thing with its amount: a cell of the reward popup's summary, or of the attendance
// calendar. Each kind has its template in content/templates/rewards. A tile is invisible until it is told to FadeIn.
#pragma once

#include "game/app/ui/UIButton.h"

namespace game {

class UiViewRewardOpen;

class RewardResultItemAnimation : public UIButton {
public:
    // A tap puts the tile away, and ends that popup if there is one.
    void UpdateContent(UiViewRewardOpen* popup);
    void FadeIn() override;
    void OnPointerClick(const PointerEvent& event) override;

    void Play() { EnableItem(); }
    void EnableItem() { object->Show(); }
    void DisableItem();

    // It has been put away.
    bool Disabled = false;

protected:
    void OnCreated() override;

private:
    Ref<UiViewRewardOpen> RewardPopup;
};

}  // namespace game
