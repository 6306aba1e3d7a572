// A glow that swells and dies away, over and over, while its object is shown.
#include "engine/animation/Tween.h"
#include "game/Prelude.h"

namespace game {

class BandEffect : public Component {
public:
    void Bind(Binder& bind) override { bind.Field("imageGlow", imageGlow); }

private:
    static constexpr float brightest = 166.0f / 255;

    void OnShown() override {
        imageGlow->color.a = 0;
        sequence = Tween::Fade(imageGlow, brightest, 1).Yoyo();
    }
    void OnHidden() override {
        sequence.Kill();
        imageGlow->color.a = 0;
    }

    Ref<Visual> imageGlow;
    Tween sequence;
};

REGISTER_COMPONENT(BandEffect);

}  // namespace game
