// A line with a scrolling pattern that runs from its object through a list of others, for as long as it is shown.
#include "engine/render/LineRenderer.h"
#include "game/Prelude.h"

namespace game {

class LineRendererTest : public Component {
public:
    void Bind(Binder& bind) override {
        bind.Field("endPos", endPos);
        bind.Field("width", width);
        bind.Field("speed", speed);
        bind.Action("AddEndPos", &LineRendererTest::AddEndPos);
    }

    void AddEndPos(Ref<Object> point) { endPos.push_back(point); }

protected:
    void OnCreated() override {
        line = object->Get<LineRenderer>();
        line->startWidth = line->endWidth = width;
    }

    void Update() override {
        line->points = {object->Position()};
        for (const auto& point : endPos) {
            if (point) line->points.push_back(point->Position());
        }
        line->textureOffset.x += speed * Time::Delta();
    }

private:
    Ref<LineRenderer> line;
    std::vector<Ref<Object>> endPos;
    float width = 0.2f;
    float speed = 0;
};

REGISTER_COMPONENT(LineRendererTest);

}  // namespace game
