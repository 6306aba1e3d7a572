// Shows the battle's one-shot effects. Times are game seconds. Each call answers with the effect, or with nothing when
// the pool has none to give.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "game/Prelude.h"

namespace game {

class ParticleManager : public Singleton<ParticleManager> {
public:
    Ref<Object> PlayParticle(std::string_view name, Vec3 position, float playTime, float scale);
    Ref<Object> PlayParticle(std::string_view name, Vec3 position, float playTime, Color color);
    Ref<Object> PlayParticle(std::string_view name, Vec3 position, float playTime, Color color, float scale);
    Ref<Object> PlayParticle(std::string_view name, Vec3 position, Quat rotation, float playTime);
    // Follows the parent while it shows.
    Ref<Object> PlayParticle(std::string_view name, Ref<Object> parent, Vec3 position, float playTime);
    // These two stay until the caller hides them or the round ends.
    Ref<Object> PlayParticle(std::string_view name, Ref<Object> parent, Vec3 position);
    Ref<Object> PlayParticle(std::string_view name, Vec3 position);

    // A copy of its own, not from the pool; without a time it stays until ClearParticles.
    Ref<Object> PlayParticleOld(const Template& effect, Vec3 position, float playTime);
    Ref<Object> PlayParticleOld(const Template& effect, Vec3 position);
    void ClearParticles();

private:
    Ref<Object> Copy(const Template& effect, Vec3 position);

    std::vector<Ref<Object>> particleList;
};

}  // namespace game
