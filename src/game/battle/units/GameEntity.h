// The root of everything in a battle that can die or be destroyed: units, their models and projectiles.
#pragma once

#include <string>
#include <vector>

#include "game/Prelude.h"

namespace engine {
class Model;
}

namespace game {

class GameEntity : public Component {
public:
    void Bind(Binder& bind) override;

    virtual std::string GetDebugText() const;
    virtual void DestroyImmediate();
    virtual void PlayDestroyParticle(float scale);

    Vec3 Position() const { return object->Position(); }

    // Paints the pieces that wear the side's colour.
    void SetColor(Color color);
    // Fades the whole look from one tint to another, as when a silhouette is revealed.
    void SetTweenMeshColor(Color startColor, Color endColor, float tweenTime, float dealyTime);

    int Index = 0;
    std::string EntityName = "Undefined";
    // A pooled effect; empty for none.
    std::string DestroyParticleName;
    bool IsDead = false;
    bool IsDestroyed = false;

protected:
    void OnBound() override;

    // The outermost models below this object; colours pass down from them.
    std::vector<Ref<engine::Model>> colorSkinnedMesh;
};

}  // namespace game
