/*
 * Gathers an entity's outermost models once, when the object is bound, and recolours that same
 * list from then on.
 */
#include "game/battle/units/GameEntity.h"

#include "engine/animation/Tween.h"
#include "engine/render/Model.h"
#include "game/battle/units/Battlefield.h"

namespace game {
namespace {

// Stops at the first model on each branch: with model B below model A, only A is listed.
void CollectOutermost(const Object& node, std::vector<Ref<Model>>& found) {
    if (const auto model = node.Get<Model>()) return found.push_back(model);
    for (const auto& child : node.Children()) CollectOutermost(*child, found);
}

}  // namespace

void GameEntity::Bind(Binder& bind) {
    bind.Field("DestroyParticleName", DestroyParticleName);
}

void GameEntity::OnBound() {
    CollectOutermost(*object, colorSkinnedMesh);
}

std::string GameEntity::GetDebugText() const {
    return fmt::format("ObjectType {}", TypeName());
}

void GameEntity::DestroyImmediate() {
    object->Destroy();
}

void GameEntity::PlayDestroyParticle(float scale) {
    if (!DestroyParticleName.empty()) PlayEffect(DestroyParticleName, Position(), 3, scale);
}

void GameEntity::SetColor(Color color) {
    for (const auto& mesh : colorSkinnedMesh) mesh->side = color;
}

// The start colour shows at once and holds through the delay. With a delay of 0.5 and a tween of
// 1, the end colour is reached after 1.5 seconds.
void GameEntity::SetTweenMeshColor(Color startColor, Color endColor, float tweenTime, float dealyTime) {
    for (const auto& mesh : colorSkinnedMesh) {
        mesh->color = startColor;
        Tween::Color(mesh, endColor, tweenTime).Delay(dealyTime);
    }
}

}  // namespace game
