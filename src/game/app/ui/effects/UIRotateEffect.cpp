// Turns its object by `mEndValue` degrees a second while it is shown, in a flash at the start of each second. Hiding
// one stops them all.
#include "engine/animation/Tween.h"
#include "game/Prelude.h"

namespace game {

class UIRotateEffect : public Component {
public:
    void Bind(Binder& bind) override { bind.Required("mEndValue", mEndValue); }

private:
    static constexpr const char* tweenId = "RatateEffect";

    void OnShown() override {
        object->SetRotation(Quat(1, 0, 0, 0));
        Tween::Spin(object, mEndValue, 1).Ease(Ease::Flash).Loop().Id(tweenId);
    }
    void OnHidden() override { Tween::KillId(tweenId); }

    Vec3 mEndValue{0};
};

REGISTER_COMPONENT(UIRotateEffect);

}  // namespace game
