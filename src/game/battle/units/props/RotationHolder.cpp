// Keeps its object facing the way it was made, however its parent turns.
#include "game/Prelude.h"

namespace game {

class RotationHolder : public Component {
protected:
    void OnCreated() override { rotation = object->Rotation(); }
    void LateUpdate() override { object->SetRotation(rotation); }

private:
    Quat rotation{1, 0, 0, 0};
};

REGISTER_COMPONENT(RotationHolder);

}  // namespace game
