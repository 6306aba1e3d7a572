// What a unit looks like: a separate object that follows the unit, hops above it while it walks and casts its shadow.
// Its first child is a shake pivot that holds the animated model; its second is the shadow.
#pragma once

#include "engine/animation/Tween.h"
#include "game/battle/units/GameEntity.h"

namespace engine {
class Animator;
class ParticleSystem;
class Visual;
}  // namespace engine

namespace game {

class LifeObjectBase;

class LifeObjectModel : public GameEntity {
public:
    void Bind(Binder& bind) override;

    // Until then (in the lobby, say) it follows nothing.
    void InitModel(Ref<LifeObjectBase> unit);
    // Moves it to its unit; also runs at the end of every frame.
    void RefreshModel();

    // The hop's height, in tenths of a unit.
    void SetY(float y);
    float GetY() const;
    void ResetPosition();
    void StartMoveToGround() { isMoveToGround = true; }
    void StopMoveToGround() { isMoveToGround = false; }

    // A pop: to that share of its own size, then to the size of its merge level.
    void TweenScale(float targetScale, float time);
    void IncreaseScale(float targetScale, float time);
    void RefreshModelOnStart();
    // So that an enemy shows the camera the same side as the player's heads do.
    void ReverseWeaponSide();
    void ShakePosition();

    void ActivateSkillParticle();
    void EndSkill();
    void MakeModelInvisible();
    void MakeModelVisible();
    void StartJump();
    void EndJump();

    Ref<Animator> animator;
    // The animator's object.
    Ref<Object> model;
    Ref<engine::Model> skinnedMesh;
    // Where projectiles and skills aim.
    Ref<Object> TransformHitPoint;

protected:
    void OnCreated() override;
    void LateUpdate() override { RefreshModel(); }

private:
    void RefreshShadow(Quat heading);
    // Of its object, between fights.
    float PlacementSize() const;
    // Of its animated model at rest, for its merge level.
    float RestGrowth() const;

    Ref<LifeObjectBase> lifeObjectBase;
    Ref<Object> transformShadow;
    Ref<Visual> imageShadow;
    Ref<ParticleSystem> ParticleBoost;
    Ref<ParticleSystem> particlePlaySkill;
    std::vector<Ref<Object>> SkillObejct;

    Vec3 originScale{1};
    Vec3 originPosition{0};
    Tween shake;
    float PrevAnimatorParamAttackSpeed = 1;
    bool isMoveToGround = false;
};

}  // namespace game
