/*
 * Copies the unit's position and heading to a separate object each frame, and lays hop, size and
 * shadow over that. Size is split in two: the outer object carries the placement scale, while the
 * animated model carries its own scale, merge growth and pops. OnCreated records the model's rest
 * scale and position, from which the later scaling and hopping are measured. InitModel must supply
 * the unit before the methods that read it are used; RefreshModel alone does nothing without one.
 */
#include "game/battle/units/model/LifeObjectModel.h"

#include "engine/animation/Animator.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/units/Battlefield.h"
#include "game/battle/units/LifeObjectBase.h"
#include "game/battle/units/model/AnimationHandler.h"

namespace game {
namespace {

// The shadow fades and shrinks as the model rises to this height.
constexpr float shadowMaxHeight = 5;
constexpr float shadowMaxAlpha = 0.35f;
constexpr float shadowMinAlpha = 0.1f;
constexpr float shadowMaxSize = 1;
constexpr float shadowMinSize = 0.7f;
constexpr float superHeadShadow = 1.5f;

constexpr float growthPerMergeLevel = 0.05f;

// Between fights a plain head stands at this share of its size, so that it fits its cell with its stars under it.
// Leaders and merged heads keep a little of their greater size.
constexpr float placementSize = 0.73f;
constexpr float placementGrowth = 0.3f;
// Seconds that it takes to grow to its full size when a fight starts, and to shrink back.
constexpr float resizeTime = 0.35f;

}  // namespace

REGISTER_COMPONENT(LifeObjectModel);

void LifeObjectModel::Bind(Binder& bind) {
    GameEntity::Bind(bind);
    bind.Optional("ParticleBoost", ParticleBoost);
    bind.Optional("particlePlaySkill", particlePlaySkill);
    bind.Field("SkillObejct", SkillObejct);
}

void LifeObjectModel::OnCreated() {
    animator = object->GetInChildren<Animator>();
    model = animator->object;
    skinnedMesh = model->GetInChildren<Model>();
    // These lookups go by child order, so rearranging the prefab's children breaks them.
    TransformHitPoint = model->Child(0)->Child(0);
    transformShadow = object->Child(1);
    imageShadow = transformShadow->Child(0)->Get<Visual>();
    originScale = model->LocalScale();
    originPosition = model->LocalPosition();
}

void LifeObjectModel::InitModel(Ref<LifeObjectBase> unit) {
    lifeObjectBase = unit;
    // From here on the clip events reach this unit.
    object->GetInChildren<AnimationHandler>()->Charactor = unit;
    imageShadow->enabled = true;
}

void LifeObjectModel::RefreshModel() {
    if (!lifeObjectBase) return;
    object->SetPosition(lifeObjectBase->Position());
    const float size = IsPlacement() ? PlacementSize() : 1;
    object->SetLocalScale(MoveTowards(object->LocalScale(), Vec3(size), Time::Delta() / resizeTime));
    const Quat heading = LookRotation(Level(lifeObjectBase->object->Forward()));
    model->SetLocalRotation(heading);
    RefreshShadow(heading);

    if (isMoveToGround) {
        // Each call covers a fifth of what is left: a height of 1 becomes 0.8, then 0.64. It goes
        // on until the flag is cleared.
        model->SetLocalPosition(Lerp(model->LocalPosition(), originPosition, 0.2f));
        lifeObjectBase->SetCurrentT();
    }
}

// Divides by the model's own rest size because the two scales multiply on screen. With an origin
// scale of 1 and merge level 3, rest is 1.1, the size wanted is 0.73 * 1.1^0.3, about 0.75, and
// the object's scale is therefore about 0.68.
float LifeObjectModel::PlacementSize() const {
    const float rest = originScale.x * RestGrowth();
    return placementSize * std::pow(rest, placementGrowth) / rest;
}

float LifeObjectModel::RestGrowth() const {
    // Level 1 gives 1, level 3 gives 1.1.
    return 1 + static_cast<float>(lifeObjectBase->MergeLevel - 1) * growthPerMergeLevel;
}

void LifeObjectModel::RefreshShadow(Quat heading) {
    const float unitHeight = object->LocalPosition().y;
    // The shadow is a child of the object that rises, so the height is taken off again to bring it
    // down towards the floor.
    transformShadow->SetLocalPosition(-Up * unitHeight);
    transformShadow->SetLocalRotation(heading);

    // Counts the unit's height and the hop together. At 2.5 the rise is 0.5, which gives an alpha
    // of 0.225 and a size of 0.85, or 1.275 for a super head.
    const float rise = Clamp01((unitHeight + model->LocalPosition().y) / shadowMaxHeight);
    imageShadow->color.a = Lerp(shadowMaxAlpha, shadowMinAlpha, rise);
    imageShadow->object->SetLocalScale(Lerp(shadowMaxSize, shadowMinSize, rise) *
                                       (lifeObjectBase->IsSuperHead ? superHeadShadow : 1));
}

void LifeObjectModel::SetY(float y) {
    model->SetLocalPosition(originPosition + Up * (y / 10));
}

float LifeObjectModel::GetY() const {
    // The inverse of SetY; 0 is the rest position.
    return (model->LocalPosition().y - originPosition.y) * 10;
}

void LifeObjectModel::ResetPosition() {
    isMoveToGround = false;
    SetY(0);
}

void LifeObjectModel::TweenScale(float targetScale, float time) {
    // The peak leaves merge growth out, but the return includes it. At level 3, a target of 1.3
    // over 0.2 seconds grows to 1.3 times the origin scale in 0.1, then settles at 1.1 times in
    // another 0.1.
    const Vec3 rest = originScale * RestGrowth();
    Tween::Scale(model, originScale * targetScale, time / 2).OnComplete([=, this] {
        Tween::Scale(model, rest, time / 2);
    });
}

void LifeObjectModel::IncreaseScale(float targetScale, float time) {
    // Unlike TweenScale, it stays at the new size.
    Tween::Scale(model, originScale * targetScale, time);
}

void LifeObjectModel::RefreshModelOnStart() {
    // Must come first, or a running tween would overwrite the scale set next.
    Tween::Kill(model);
    model->SetLocalScale(originScale);
    if (ParticleBoost) ParticleBoost->Stop();
}

void LifeObjectModel::ReverseWeaponSide() {
    const Ref<Object> figure = model->Child(0);
    // Mirrors the current scale, so a second call undoes the first.
    figure->SetLocalScale(figure->LocalScale() * Vec3(1, 1, -1));
}

void LifeObjectModel::ShakePosition() {
    // Shakes the pivot above the model, which leaves the hop's own position alone. A shake in
    // progress is not restarted.
    if (!shake.IsPlaying()) shake = Tween::Shake(model->Parent(), 0.15f, 0.05f);
}

void LifeObjectModel::ActivateSkillParticle() {
    for (const auto& prop : SkillObejct) prop->Show();
    if (particlePlaySkill) particlePlaySkill->Play();
}

void LifeObjectModel::EndSkill() {
    for (const auto& prop : SkillObejct) prop->Hide();
    if (particlePlaySkill) particlePlaySkill->Stop();
}

// Hiding resets the animator, which is why the attack's speed is kept here.
void LifeObjectModel::MakeModelInvisible() {
    // Only while active: a second call would otherwise replace the saved speed with the reset one.
    if (model->IsActive()) PrevAnimatorParamAttackSpeed = animator->GetFloat("attackSpeed");
    model->Hide();
    transformShadow->Hide();
}

void LifeObjectModel::MakeModelVisible() {
    model->Show();
    animator->SetFloat("attackSpeed", PrevAnimatorParamAttackSpeed);
    transformShadow->Show();
}

void LifeObjectModel::StartJump() {
    PlayEffect("ParticleBoostShock", lifeObjectBase->Position(), 1);
    if (ParticleBoost) ParticleBoost->Play();
}

void LifeObjectModel::EndJump() {
    PlayEffect("ParticleBoostShock", lifeObjectBase->Position(), 1);
    if (ParticleBoost) ParticleBoost->Stop();
}

}  // namespace game
