// How a unit is hidden and shown, and the tints that tell what is happening to it.
#include "engine/render/Model.h"
#include "game/battle/units/Battlefield.h"
#include "game/battle/units/LifeObjectBase.h"
#include "game/battle/units/model/LifeObjectModel.h"

namespace game {
namespace {

constexpr Color ColorRed{1, 0.1688679f, 0.1688679f};
constexpr Color ColorPurple{1, 0.5f, 1};
constexpr float ghostAlpha = 0.12f;
// Seconds of each half of a flash.
constexpr float flashTime = 0.25f;

}  // namespace

void LifeObjectBase::MakeModelVisible() {
    TransformDisableOnDead->Show();
    Model->MakeModelVisible();
    StartCorutines();
}

void LifeObjectBase::MakeModelInvisible() {
    TransformDisableOnDead->Hide();
    Model->MakeModelInvisible();
    StopAllRoutines();
}

void LifeObjectBase::PlayDisableParticle() {
    PlayEffect("PrefabParticleDisableHead", Position(), 2);
}

void LifeObjectBase::PlayEnableParticle() {
    PlayEffect("PrefabParticleEnableHead", Position(), 2);
}

void LifeObjectBase::ShowHit() {
    Model->ShakePosition();
    TweenMeshRed();
}

void LifeObjectBase::TweenMeshRed() {
    // A flash that began again with every hit would keep the whole front line red, and the sides hard to tell apart.
    if (colorTween.IsPlaying()) return;
    colorTween =
        Tween::Sequence(this)
            .Append(Tween::Color(Model->skinnedMesh, ColorRed.WithAlpha(currentColor.a), flashTime).Ease(Ease::InCubic))
            .Append(Tween::Color(Model->skinnedMesh, currentColor, flashTime).Ease(Ease::OutCubic));
}

void LifeObjectBase::TweenToCurrentColor(float seconds) {
    colorTween.Kill();
    colorTween = Tween::Color(Model->skinnedMesh, currentColor, seconds);
}

void LifeObjectBase::ResetMeshColor() {
    colorTween.Kill();
    Model->skinnedMesh->color = currentColor = Color::White();
}

void LifeObjectBase::EnableGhost() {
    IsGhost = true;
    currentColor.a = ghostAlpha;
    TweenToCurrentColor(0.5f);
}

void LifeObjectBase::DisableGhost() {
    IsGhost = false;
    currentColor.a = 1;
    TweenToCurrentColor(0.5f);
}

void LifeObjectBase::StartPuppetTweenMeshPurple() {
    currentColor = ColorPurple;
    TweenToCurrentColor(flashTime);
}

void LifeObjectBase::EndPuppetTweenMeshPurple() {
    currentColor = Color::White();
    TweenToCurrentColor(flashTime);
}

}  // namespace game
