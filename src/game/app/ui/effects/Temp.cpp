// Moves its object to a given place among its siblings, and so in the order of drawing.
#include "game/Prelude.h"

namespace game {

class Temp : public Component {
public:
    void Bind(Binder& bind) override { bind.Required("index", index); }

private:
    void OnCreated() override { object->SetSiblingIndex(index); }

    int index = 0;
};

REGISTER_COMPONENT(Temp);

}  // namespace game
