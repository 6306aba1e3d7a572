// Draws the eye to an offer: a glint sweeps across it and it gives a little pop, each with a rest in between.
#include "engine/animation/Tween.h"
#include "game/Prelude.h"

namespace game {

class StoreAnimation : public Component {
public:
    // Both targets are optional, so a node may have the sweep, the pop, both or neither.
    void Bind(Binder& bind) override {
        bind.Optional("tr_moveObj", tr_moveObj);
        bind.Optional("tr_scaleObj", tr_scaleObj);
        bind.Field("f_posX", f_posX);
        bind.Field("f_xMove_duration", f_xMove_duration);
        bind.Field("f_xMoveinterval", f_xMoveinterval);
        bind.Field("f_scaleDuration", f_scaleDuration);
        bind.Field("f_scaleInterval", f_scaleInterval);
    }

private:
    void OnShown() override {
        if (tr_moveObj) {
            // LocalMove is given only an end, so the start is set first. With f_posX at 300 the
            // object runs from -300 to 300 along its parent's x axis, with y and z held at 0.
            tr_moveObj->SetLocalPosition({-f_posX, 0, 0});
            sweep = Repeat(Tween::LocalMove(tr_moveObj, {f_posX, 0, 0}, f_xMove_duration), f_xMoveinterval);
        }
        if (tr_scaleObj) {
            tr_scaleObj->SetLocalScale({1.05f, 1.05f, 1});
            pop = Repeat(Tween::Scale(tr_scaleObj, 1, f_scaleDuration), f_scaleInterval);
        }
    }
    // The loops run until killed, so hiding has to stop them; the next showing builds new ones
    // from the start pose.
    void OnHidden() override {
        sweep.Kill();
        pop.Kill();
    }

    // The rest is part of the looped sequence: with the defaults, 1 second of motion and 1 of rest
    // repeat every 2 seconds.
    Tween Repeat(const Tween& motion, float rest) { return Tween::Sequence(this).Append(motion).Interval(rest).Loop(); }

    Ref<Object> tr_moveObj;
    Ref<Object> tr_scaleObj;
    float f_posX = 0;
    float f_xMove_duration = 1;
    float f_xMoveinterval = 1;
    float f_scaleDuration = 1;
    float f_scaleInterval = 1;
    Tween sweep;
    Tween pop;
};

REGISTER_COMPONENT(StoreAnimation);

}  // namespace game
