// Shows what an item holds and what it costs in crystals, and asks the player to pay. Leaving it buys nothing.
#pragma once

#include "game/app/ui/UIView.h"
#include "game/data/record/Callback.h"

namespace engine {
class Text;
}

namespace rules {
struct BoxContents;
}

namespace game {

struct SOItem;

class UiViewPayCheck : public Singleton<UiViewPayCheck, UIView> {
public:
    void Bind(Binder& bind) override;

    // Call it once the view is pushed.
    void SetDelegate(const SOItem& item, Callback confirm);
    void PayCrystal();

private:
    void ShowBox(const rules::BoxContents& contents);
    void ShowSingle(const SOItem& item, int amount);

    Ref<Text> textPTitle;
    Ref<Object> targetTransformItemImage;
    Ref<Text> textPPrice;

    Ref<Object> enableOnBox;
    // Each lies in a cell of its own, which is hidden when the box has none.
    Ref<Text> textPNormal, textPMagic, textPEpic, textPLegend, textPCoin, textPCrystal, textPWing;

    Ref<Object> enableOnSingle;
    Ref<Text> textPContentOnSingle;
    Ref<Image> imageSingleIcon;
    Sprite iconCoin, iconCrystal, iconWing;

    Ref<Object> enableOnDefault;
    Ref<Text> textPContentOnDefault;

    Callback action;
};

}  // namespace game
