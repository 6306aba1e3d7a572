// The three regions side by side, from which the player picks another for a fee.
#pragma once

#include "game/app/ui/UIView.h"

namespace engine {
class Text;
}

namespace game {

class UIButton;

class UiViewSelectRegion : public Singleton<UiViewSelectRegion, UIView> {
public:
    static constexpr int CrystalFee = 240;

    void Bind(Binder& bind) override;
    void UpdateContent() override;
    void EnableCanvas() override;

    // Asks for confirmation; regions count from 1.
    void SelectRegion(int index);

private:
    void OnFirstFrame() override;

    // One of each for every region.
    std::vector<Ref<UIButton>> listSelectRegionButton;
    std::vector<Ref<Object>> listTextPLegionSelected;
    std::vector<Ref<Object>> listImageLegionSelected;
    std::vector<Ref<Text>> priceText;
};

}  // namespace game
