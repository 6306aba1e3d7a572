/*
 * Shows a percentage as text and as a front gauge, with two more gauges that mark a loss or a
 * gain. SetValue compares the new fill with the one on show, so a change during an animation goes
 * on from there.
 */
#include "game/battle/hud/bars/TopHPBar.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(TopHPBar);

void TopHPBar::Bind(Binder& bind) {
    bind.Field("isAnimation", isAnimation);
    bind.Field("tweenTime", tweenTime);
    bind.Field("imageGauge", imageGauge);
    bind.Field("imageGaugeDecreaseBackground", imageGaugeDecreaseBackground);
    bind.Field("imageGaugeIncreaseBackground", imageGaugeIncreaseBackground);
    bind.Field("textPValue", textPValue);
}

void TopHPBar::OnCreated() {
    healthBarTweener = FillTween(imageGauge);
    healthBarDecreaseBackTweener = FillTween(imageGaugeDecreaseBackground);
}

Tween TopHPBar::FillTween(Ref<Image> gauge) {
    // The ends of 1 and 1 are placeholders; SetValue gives the real ones through Retarget.
    return Tween::Value(gauge, 1, 1, tweenTime, [gauge](float fill) { gauge->fillAmount = fill; }).Pause();
}

void TopHPBar::SetValue(int percent) {
    percent = std::clamp(percent, 0, 100);
    const float before = imageGauge->fillAmount;
    const float fill = static_cast<float>(percent) / 100;
    // With animation, going from 50 to 80 sets the increase gauge to 0.8 and lets the front one
    // rise from 0.5. Without it, a gain takes the other branch and is set at once.
    const bool gains = isAnimation && fill > before;

    imageGaugeIncreaseBackground->object->SetActive(gains);
    imageGaugeDecreaseBackground->object->SetActive(!gains);
    if (gains) {
        imageGaugeIncreaseBackground->fillAmount = fill;
        healthBarTweener.Retarget(before, fill);
    } else {
        if (isAnimation) healthBarDecreaseBackTweener.Retarget(before, fill);
        // A rise still running would overwrite the fill set next.
        healthBarTweener.Pause();
        imageGauge->fillAmount = fill;
    }
    textPValue->text = fmt::format("{}%", percent);
}

}  // namespace game
