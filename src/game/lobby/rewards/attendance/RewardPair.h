// The two rewards of a day of the attendance calendar, side by side. Today's swell and shrink in turn. A tap puts a
// tile away until the day is shown again, unless the pair stands on a button of its own; tiles are kept for the next
// day.
#pragma once

#include "engine/animation/Tween.h"
#include "game/Prelude.h"

namespace game {

class DailyRewardData;
class DailyRewardDataIn;
enum class RewardType;

class RewardPair : public Component {
public:
    void Bind(Binder& bind) override;

    void Show(const DailyRewardData& day);
    void DoScaleEffect();
    void StopScaleEffect();

private:
    void OnHidden() override { StopScaleEffect(); }
    void ShowTile(const DailyRewardDataIn& reward, Ref<Object> parent) const;
    Template TemplateOf(const DailyRewardDataIn& reward) const;

    Ref<Object> Transform_Item1;
    Ref<Object> Transform_Item2;
    std::map<RewardType, Template> tiles;

    float time_ScaleEffect = 0.8f;
    float time_Delay = 0.2f;
    float scale_ScaleEffect = 1.1f;
    // Off where the whole stand is the button, so that a tap on the picture reaches it.
    bool tilesTakeTouches = true;
};

}  // namespace game
