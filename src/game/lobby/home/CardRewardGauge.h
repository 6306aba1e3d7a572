// One of the home screen's three boxes, with the gauge that runs fill. Its badge shows while it can be opened.
#pragma once

#include "game/app/ui/UIButton.h"
#include "game/data/tables/SOItem.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class CardRewardGauge : public UIButton {
public:
    void Bind(Binder& bind) override;

    void Show(int value, bool unlocked = true);

    int capacity = 1;
    SOItem box;

private:
    Ref<Text> amount;
    Ref<Image> bar;
};

}  // namespace game
