// A beam with a scrolling pattern from one object, through its own, to another. It lasts five seconds each time it is
// shown.
#include "engine/render/LineRenderer.h"
#include "game/Prelude.h"

namespace game {

class LineRendererShoot : public Component {
public:
    void Bind(Binder& bind) override {
        bind.Field("tr_targetPos0", tr_targetPos0);
        bind.Field("tr_targetPos1", tr_targetPos1);
        bind.Field("speed", speed);
    }

protected:
    void OnShown() override { StartRoutine(LineMake(object->Get<LineRenderer>())); }

private:
    Routine LineMake(Ref<LineRenderer> line) {
        line->enabled = true;
        line->startWidth = line->endWidth = 0.3f;
        for (float elapsed = Time::Delta(); elapsed < 5; elapsed += Time::Delta()) {
            line->points = {tr_targetPos0->Position(), object->Position(), tr_targetPos1->Position()};
            line->textureOffset.x = speed * elapsed;
            co_await NextFrame();
        }
        line->enabled = false;
    }

    Ref<Object> tr_targetPos0;
    Ref<Object> tr_targetPos1;
    float speed = 10;
};

REGISTER_COMPONENT(LineRendererShoot);

}  // namespace game
