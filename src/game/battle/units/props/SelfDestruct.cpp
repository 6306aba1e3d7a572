// Destroys its object some seconds after it first shows; 0 means never.
#include "game/Prelude.h"

namespace game {

class SelfDestruct : public Component {
public:
    void Bind(Binder& bind) override { bind.Field("selfdestruct_in", selfdestruct_in); }

protected:
    void OnFirstFrame() override {
        if (selfdestruct_in != 0) CallLater(selfdestruct_in, [this] { object->Destroy(); });
    }

private:
    float selfdestruct_in = 4;
};

REGISTER_COMPONENT(SelfDestruct);

}  // namespace game
