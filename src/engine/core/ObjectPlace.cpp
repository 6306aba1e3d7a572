// Where an object is: its transform and its rectangle.
#include <utility>

#include "engine/core/Object.h"

namespace engine {

Vec2 Object::AnchorPoint() const {
    if (!parent) return Vec2(0);
    return (anchors.min + anchors.Size() * pivot - parent->pivot) * parent->Size();
}

// A stale object's descendants are all stale already. Setting what an object already has moves nothing, which spares a
// model's bones when the unit under it stands still.
void Object::Moved() {
    if (std::exchange(matrixStale, true)) return;
    for (const auto& child : children) child->Moved();
}

const Mat4& Object::Matrix() const {
    if (matrixStale) {
        const glm::mat3 axes = glm::mat3_cast(rotation);
        matrix = Mat4(Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
                      Vec4(LocalPosition(), 1));
        worldRotation = rotation;
        if (parent) {
            matrix = parent->Matrix() * matrix;
            worldRotation = parent->Rotation() * rotation;
        }
        matrixStale = false;
    }
    return matrix;
}

Vec3 Object::LocalPosition() const {
    return offset + Vec3(AnchorPoint(), 0);
}

void Object::SetLocalPosition(Vec3 value) {
    const Vec3 from = value - Vec3(AnchorPoint(), 0);
    if (std::exchange(offset, from) != from) Moved();
}

void Object::SetLocalRotation(Quat value) {
    if (std::exchange(rotation, value) != value) Moved();
}

void Object::SetLocalScale(Vec3 value) {
    if (std::exchange(scale, value) != value) Moved();
}

void Object::SetPosition(Vec3 value) {
    SetLocalPosition(parent ? parent->ToLocal(value) : value);
}

Quat Object::Rotation() const {
    Matrix();
    return worldRotation;
}

void Object::SetRotation(Quat value) {
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value);
}

// Everything inside an object that is scaled to nothing lies at its origin.
Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const glm::mat3 axes(Matrix());
    return glm::determinant(axes) == 0 ? Vec3(0) : glm::inverse(axes) * (worldPoint - Position());
}

void Object::SetAnchoredPosition(Vec2 value) {
    offset = Vec3(value, offset.z);
    Moved();
}

void Object::SetAnchors(Rect value) {
    anchors = value;
    Moved();
}

void Object::SetPivot(Vec2 value) {
    pivot = value;
    Moved();
}

void Object::SetSizeDelta(Vec2 value) {
    if (std::exchange(sizeDelta, value) != value) Moved();
}

Vec2 Object::Size() const {
    return !parent || anchors.min == anchors.max ? sizeDelta : sizeDelta + anchors.Size() * parent->Size();
}

Rect Object::LocalRect() const {
    const Vec2 size = Size();
    return {-pivot * size, (1.0f - pivot) * size};
}

}  // namespace engine
