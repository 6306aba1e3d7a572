// Smooth movement of an object, as opposed to a jump of its position: the colliders on and below it are tested along
// the whole way at the next trigger step.
#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Collider;

class Glide {
public:
    Glide() = default;
    explicit Glide(Ref<Object> mover);

    // `move` changes the object's position.
    template <class Move>
    void Along(Move&& move) const {
        if (colliders.empty()) return move();
        const Vec3 from = mover->Position();
        move();
        Note(from);
    }

private:
    void Note(Vec3 from) const;

    Ref<Object> mover;
    std::vector<Ref<Collider>> colliders;
};

}  // namespace engine
