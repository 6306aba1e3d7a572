#include "game/battle/hud/bars/Grade.h"

namespace game {

REGISTER_COMPONENT(Grade);

void Grade::Bind(Binder& bind) {
    bind.Field("PositionOnStartWave", PositionOnStartWave);
    bind.Field("PositionOnEndWave", PositionOnEndWave);
    bind.Field("ScaleOnStartWave", ScaleOnStartWave);
    bind.Field("ScaleOnEndWave", ScaleOnEndWave);
    bind.Field("spriteRendererLevel", spriteRendererLevel);
}

void Grade::Enable(Color color) {
    spriteRendererLevel->color = color;
    object->Show();
}

void Grade::Place(Vec3 position, float scale) {
    object->SetLocalPosition(position);
    object->SetLocalScale(scale);
}

}  // namespace game
