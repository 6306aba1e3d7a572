// What units, heads and projectiles ask of the battle around them, under short names.
#pragma once

#include <string>

#include "game/Prelude.h"

namespace game {

// True between fights.
bool IsPlacement();
// The nearest point of the floor, at the same height.
Vec3 InsideWorld(Vec3 position);

void PlaySound(const std::string& name);
// A pooled effect, for that many seconds.
Ref<Object> PlayEffect(const std::string& name, Vec3 position, float playTime, float scale = 1);
Ref<Object> PlayEffect(const std::string& name, Vec3 position, float playTime, Color color, float scale = 1);
// Placed and turned like that object.
Ref<Object> PlayEffect(const std::string& name, const Object& at, float playTime);
void ShakeCamera(float amount);

inline constexpr Vec3 Up{0, 1, 0};

// Without its height.
inline Vec3 Level(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

}  // namespace game
