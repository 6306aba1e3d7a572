/*
 * Hands each request from a unit to the manager that carries it out, so callers need none of the
 * managers' headers. Effects, camera shake, the floor lookup and the phase test go through a
 * manager's `instance`, which must exist by then; sounds go through a static call.
 */
#include "game/battle/units/Battlefield.h"

#include "game/app/sound/SoundManager.h"
#include "game/battle/stage/camera/CameraManager.h"
#include "game/battle/stage/flow/GameManager.h"
#include "game/battle/stage/pools/ParticleManager.h"
#include "game/battle/stage/world/WorldManager.h"

namespace game {

bool IsPlacement() {
    return GameManager::instance->isInPiece;
}

Vec3 InsideWorld(Vec3 position) {
    return WorldManager::instance->GetWorldInsidePosition(position);
}

void PlaySound(const std::string& name) {
    SoundManager::PlaySFX(name);
}

Ref<Object> PlayEffect(const std::string& name, Vec3 position, float playTime, float scale) {
    return ParticleManager::instance->PlayParticle(name, position, playTime, scale);
}

Ref<Object> PlayEffect(const std::string& name, Vec3 position, float playTime, Color color, float scale) {
    return ParticleManager::instance->PlayParticle(name, position, playTime, color, scale);
}

// Passes on the rotation as well, and leaves scale and colour out.
Ref<Object> PlayEffect(const std::string& name, const Object& at, float playTime) {
    return ParticleManager::instance->PlayParticle(name, at.Position(), at.Rotation(), playTime);
}

void ShakeCamera(float amount) {
    CameraManager::instance->AddShake(amount);
}

}  // namespace game
