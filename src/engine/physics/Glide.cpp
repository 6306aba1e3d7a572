/*
 * Records on each live collider of an object the way it has glided.
 */
#include "engine/physics/Glide.h"

#include "engine/physics/Collider.h"

namespace engine {

Glide::Glide(Ref<Object> mover) : mover(mover), colliders(mover->GetAllInChildren<Collider>()) {}

void Glide::Note(Vec3 from) const {
    for (const Ref<Collider>& collider : colliders) {
        if (!collider || !collider->IsLive()) continue;
        Collider::Path& path = collider->path;
        // Steps that join up become one path: 0 to 1, then 1 to 3, is kept as 0 to 3. After a jump
        // it starts afresh.
        const bool goesOn = path.mover == mover && path.to == from;
        path = {mover, goesOn ? path.from : from, mover->Position()};
    }
}

}  // namespace engine
