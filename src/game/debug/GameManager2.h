// A developer's preview of the effects, one at a time. The arrows, Z and X step through them; a tap on the ground plays
// the current one there, and the space bar plays it in the middle.
#pragma once

#include <vector>

#include "game/Prelude.h"

namespace engine {
class Text;
}

namespace game {

class GameManager2 : public Component {
public:
    void Bind(Binder& bind) override;

    void Step(int places);
    void PlayAtPointer();

protected:
    void OnFirstFrame() override;
    void Update() override;

private:
    void Play(Vec3 position);

    Ref<Text> text_fx_name;
    std::vector<Template> effects;
    int index_fx = 0;
    // Some effects loop, so each makes way for the next.
    Ref<Object> playing;
};

}  // namespace game
