// Marks a node as a developer's tool: without --developer it is gone before anything in it is created.
#include "engine/device/Application.h"
#include "game/Prelude.h"

namespace game {

class DeveloperOnly : public Component {
    void OnBound() override {
        if (!Application::IsDeveloper()) object->Destroy();
    }
};

REGISTER_COMPONENT(DeveloperOnly);

}  // namespace game
