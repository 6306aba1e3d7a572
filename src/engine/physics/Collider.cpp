/*
 * Gives colliders their place as zones or bodies and works out their shapes in the world. OnBound
 * settles the listener and the group before it registers with Triggers. WorldShape is computed
 * from the object at each call, so nothing needs updating when it moves.
 */
#include "engine/physics/Collider.h"

#include "engine/content/Binder.h"
#include "engine/physics/Shape.h"
#include "engine/physics/Triggers.h"

namespace engine {
namespace {

Vec3 WorldScale(const Object& object) {
    const glm::mat3 axes(object.Matrix());
    return {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
}

}  // namespace

REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(CapsuleCollider);
REGISTER_COMPONENT(BoxCollider);

void Collider::Bind(Binder& bind) {
    bind.Field("center", center);
    bind.Field("colliderEnabled", enabled);
    bind.Field("group", group);
    bind.Field("senses", senses);
}

void Collider::OnBound() {
    for (const auto& component : object->Components()) {
        // The first listener among the components is the one that hears.
        if (!listener) listener = dynamic_cast<TriggerListener*>(component.get());
    }
    if (group.empty()) group = listener ? "Zone" : "Body";
    Triggers::Add(*this);
}

void Collider::SetEnabled(bool value) {
    if (std::exchange(enabled, value) && !value) Forget();
}

void Collider::OnHidden() {
    Forget();
}

void Collider::Forget() {
    // Contacts that others hold carry the old count, which no longer matches.
    ++spell;
    contacts.clear();
    path = {};
}

void SphereCollider::Bind(Binder& bind) {
    Collider::Bind(bind);
    bind.Field("radius", radius);
}

Shape SphereCollider::WorldShape() const {
    const Vec3 scale = WorldScale(*object);
    // A sphere stays round under uneven scale: radius 0.5 at scale (1, 2, 1) becomes 1.
    return Shape::Round(object->ToWorld(center), radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Bind(Binder& bind) {
    Collider::Bind(bind);
    bind.Field("radius", radius);
    bind.Field("height", height);
}

Shape CapsuleCollider::WorldShape() const {
    const Vec3 scale = WorldScale(*object);
    const float worldRadius = radius * std::max(scale.x, scale.z);
    // Half the length between the caps' centres: height 2 and radius 0.5 give 0.5. A capsule lower
    // than its two caps becomes a sphere.
    const float reach = std::max(height * scale.y / 2 - worldRadius, 0.0f);
    return Shape::Round(object->ToWorld(center), worldRadius, Normalized(object->Matrix()[1]) * reach);
}

void BoxCollider::Bind(Binder& bind) {
    Collider::Bind(bind);
    bind.Field("box", box);
}

Shape BoxCollider::WorldShape() const {
    return Shape::Box(object->ToWorld(center), object->Rotation(), box * WorldScale(*object) / 2.0f);
}

}  // namespace engine
