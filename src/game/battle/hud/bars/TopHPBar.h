// A side's gauge of remaining health. What is lost drains away behind the front bar; what is gained shows at once, and
// the front bar catches up.
#pragma once

#include "engine/animation/Tween.h"
#include "game/Prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class TopHPBar : public Component {
public:
    void Bind(Binder& bind) override;

    void SetValue(int percent);

protected:
    void OnCreated() override;

private:
    Tween FillTween(Ref<Image> gauge);

    bool isAnimation = false;
    float tweenTime = 0.75f;
    Ref<Image> imageGauge;
    Ref<Image> imageGaugeDecreaseBackground;
    Ref<Image> imageGaugeIncreaseBackground;
    Ref<Text> textPValue;
    Tween healthBarTweener;
    Tween healthBarDecreaseBackTweener;
};

}  // namespace game
