/*
 * Turns and tips an object's picture by changing the view matrix it is drawn with. Turned measures
 * the object's angle from the viewer about the world's up, and takes a share of it back round the
 * object's own position. It works in pixel space, which relies on a matrix that scales x, y and z
 * alike.
 */
#include "engine/render/CameraFacing.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/Binder.h"

namespace engine {
namespace {

// From here to straight away the cheat fades, so that turning right round has no jump.
constexpr float FadeFrom = Pi * 0.88f;

}  // namespace

REGISTER_COMPONENT(CameraFacing);

void CameraFacing::Bind(Binder& bind) {
    bind.Field("turn", turn);
    bind.Field("tip", tip);
}

Mat4 CameraFacing::Turned(const Mat4& worldToPixels) const {
    const Mat4 toPixels = worldToPixels * object->Matrix();
    const Vec3 up = Normalized(worldToPixels[1]);
    if (up == Vec3(0)) return worldToPixels;

    const Vec3 toViewer = Vec3(0, 0, -1) + up * up.z;
    const Vec3 forward = toPixels[2];
    const float away = std::atan2(glm::dot(glm::cross(toViewer, forward), up), glm::dot(toViewer, forward));
    // With turn 1, an angle of 90 degrees is taken back whole, one of 170 by about 73 and one of
    // 180 not at all, since there the sign of `away` flips.
    const float taken = turn * std::min(std::abs(away), FadeFrom * (Pi - std::abs(away)) / (Pi - FadeFrom));
    const float pitch = std::asin(std::clamp(-up.z, -1.0f, 1.0f));

    const Vec3 pivot = toPixels[3];
    Mat4 cheat = glm::translate(Mat4(1), pivot);
    cheat = glm::rotate(cheat, pitch * tip, Vec3(1, 0, 0));
    // The last factor acts first, so the turn is done about `up` before the tip tilts it.
    cheat = glm::rotate(cheat, -std::copysign(taken, away), up);
    return glm::translate(cheat, -pivot) * worldToPixels;
}

}  // namespace engine
