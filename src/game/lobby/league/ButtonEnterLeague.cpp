/*
 * Turns a card by narrowing one face to nothing and then widening the other. Turning a card to its
 * back also asks the league view to turn the others to their fronts, so at most one is left
 * showing its back.
 */
#include "game/lobby/league/ButtonEnterLeague.h"

#include "game/lobby/league/UiViewEnterLeague.h"

namespace game {

REGISTER_COMPONENT(ButtonEnterLeague);

void ButtonEnterLeague::Bind(Binder& bind) {
    UIBase::Bind(bind);
    bind.Field("objectFront", objectFront);
    bind.Field("objectBack", objectBack);
    bind.Field("flipTime", flipTime);
    bind.Action("FlipToBack", &ButtonEnterLeague::FlipToBack);
    bind.Action("FlipToFront", &ButtonEnterLeague::FlipToFront);
}

void ButtonEnterLeague::FlipToBack() {
    Flip(ButtonStatus::Back, objectFront, objectBack);
    UiViewEnterLeague::instance->FlipToFrontExcept(this);
}

void ButtonEnterLeague::FlipToFront() {
    Flip(ButtonStatus::Front, objectBack, objectFront);
}

// The canvas has no perspective, so a face that turns edge-on only narrows.
void ButtonEnterLeague::Flip(ButtonStatus to, Ref<Object> leaving, Ref<Object> coming) {
    // The status changes as the turn starts, not when it ends, so asking again for the same side
    // neither restarts the animation nor disturbs it.
    if (std::exchange(status, to) == to) return;
    // A turn the other way may still be running; two sequences would pull at the same scales.
    flip.Kill();
    flip = Tween::Sequence(this)
               .Append(Tween::Scale(leaving, Vec3(0, 1, 1), flipTime).Ease(Ease::InSine))
               .Call([leaving, coming] {
                   leaving->Hide();
                   coming->Show();
               })
               .Append(Tween::Scale(coming, 1, flipTime).Ease(Ease::OutSine));
}

}  // namespace game
