/*
 * Shows or hides the child particles and spins their parent while they are shown.
 */
#include "game/battle/units/effects/StunObject.h"

namespace game {

REGISTER_COMPONENT(StunObject);

void StunObject::Bind(Binder& bind) {
    bind.Field("speed", speed);
}

// Its particles play by being shown.
void StunObject::EnableParticle() {
    for (const auto& child : object->Children()) child->Show();
    // Without this, enabling twice could leave two loops turning it at double speed.
    StopRoutine("Rotate");
    StartRoutine("Rotate", Rotate());
}

void StunObject::DisableParticle() {
    for (const auto& child : object->Children()) child->Hide();
    StopRoutine("Rotate");
}

Routine StunObject::Rotate() {
    while (true) {
        co_await EndOfFrame();
        // At 150, a frame of 0.02 seconds turns it 3 degrees.
        object->SetRotation(Euler({0, speed * Time::Delta(), 0}) * object->Rotation());
    }
}

}  // namespace game
