// Makes the sprite of the line on its node flow along it.
#include "engine/render/LineRenderer.h"
#include "game/Prelude.h"

namespace game {

class ScrollingMaterial : public Component {
public:
    void Bind(Binder& bind) override {
        bind.Field("Scrollx", Scrollx);
        bind.Field("Scrolly", Scrolly);
    }

private:
    void OnCreated() override { line = object->Get<LineRenderer>(); }
    void Update() override { line->textureOffset = Vec2(Scrollx, Scrolly) * static_cast<float>(Time::Now()); }

    Ref<LineRenderer> line;
    float Scrollx = 0.5f;
    float Scrolly = 0.5f;
};

REGISTER_COMPONENT(ScrollingMaterial);

}  // namespace game
