// Asks once more about a region, then takes the fee and moves the player there.
#pragma once

#include "game/app/ui/UIView.h"

namespace engine {
class Text;
}

namespace game {

class UIButton;

class UiViewSelectRegionConfirm : public Singleton<UiViewSelectRegionConfirm, UIView> {
public:
    void Bind(Binder& bind) override;
    using UIView::UpdateContent;
    void UpdateContent(int region);

    void SelectRegion();

private:
    int selectedRegion = 0;
    Ref<Text> textPBody;
    Ref<Text> priceText;
    Ref<UIButton> buttonPayCrystal;
    // One for every region.
    std::vector<Ref<Object>> crest;
};

}  // namespace game
