/*
 * Plays a gain in two halves that share the timing constants: Play scatters the child icons and
 * flies them to the end position, while CountUp makes the counter wait for them. Callers start
 * both together, as neither calls the other.
 */
#include "game/lobby/home/IconBurst.h"

#include "game/app/sound/SoundManager.h"

namespace game {
namespace {

constexpr Vec2 Scatter{400, 250};
constexpr float ScatterSeconds = 0.1f;
constexpr float FirstDeparture = 0.3f;
constexpr float DepartureGap = 0.012f;
constexpr float FlightSeconds = 0.2f;
constexpr float CountSeconds = 0.25f;

}  // namespace

REGISTER_COMPONENT(IconBurst);

Tween IconBurst::CountUp(Ref<Object> pulsed, int startValue, int endValue, std::function<void(int)> show) {
    // 0.3 + 0.2 = 0.5 seconds, when the first icon lands; later icons are still flying as the
    // count begins.
    constexpr float arrival = FirstDeparture + FlightSeconds;
    show(startValue);
    // An earlier pulse may be stopped half swollen, so the scale goes back to 1 before the new one
    // starts.
    Tween::Kill(pulsed);
    pulsed->SetLocalScale(1);
    Tween::Scale(pulsed, 1.1f, CountSeconds).Delay(arrival).Yoyo(2);
    return Tween::Count(pulsed, startValue, endValue, CountSeconds, std::move(show)).Delay(arrival);
}

void IconBurst::Bind(Binder& bind) {
    bind.Field("transformEndPos", transformEndPos);
    bind.Field("appearSound", appearSound);
    bind.Field("arriveSound", arriveSound);
}

void IconBurst::Play(int count) {
    SoundManager::PlaySFX(appearSound);
    // Icons leave 0.012 seconds apart, so the one at index 10 departs at 0.42.
    for (int i = 0; i < std::min(count, object->ChildCount()); ++i)
        Launch(object->Child(i), FirstDeparture + DepartureGap * static_cast<float>(i));
}

void IconBurst::Launch(Ref<Object> icon, float delay) {
    Tween::Kill(icon);
    icon->Show();
    icon->opacity = 1;
    icon->SetLocalScale(1);
    icon->SetAnchoredPosition(Vec2(0));
    const float x = VisualRandom::Range(-Scatter.x, Scatter.x);
    const float y = VisualRandom::Range(-Scatter.y, Scatter.y);
    Tween::AnchoredMove(icon, {x, y}, ScatterSeconds);
    Tween::Opacity(icon, 0, FlightSeconds).Delay(delay).Ease(Ease::InCubic);
    Tween::Move(icon, transformEndPos->Position(), FlightSeconds).Delay(delay).OnComplete([this, icon] {
        icon->Hide();
        SoundManager::PlaySFX(arriveSound);
    });
}

}  // namespace game
