/*
 * Drives the battle's view through three shots, of which ShowOnly leaves one active, and through
 * tweens on its own object. AddShake and DoLocalMoveCamera both move that object and share
 * restHeight, the height at which a shake settles. Glitch and fade work on separate objects and
 * don't touch the position.
 */
#include "game/battle/stage/camera/CameraManager.h"

#include "engine/render/Camera.h"
#include "engine/render/GlitchCameraShader.h"
#include "engine/render/TargetGroup.h"

namespace game {

REGISTER_COMPONENT(CameraManager);

void CameraManager::Bind(Binder& bind) {
    bind.Field("VCObjectReadyWave", VCObjectReadyWave);
    bind.Field("VCObjectInWave", VCObjectInWave);
    bind.Field("VCObjectEndWave", VCObjectEndWave);
    bind.Field("VCamTargetGroup", VCamTargetGroup);
    bind.Field("CameraGlitch", CameraGlitch);
    bind.Field("FadePanel", FadePanel);
    bind.Field("cameraList", cameraList);
    bind.Action("AddShake", &CameraManager::AddShake);
    bind.Action("EnableCameraGlitch", &CameraManager::EnableCameraGlitch);
    bind.Action("DisableCameraGlitch", &CameraManager::DisableCameraGlitch);
    bind.Action("FadeOut", &CameraManager::FadeOut);
    bind.Action("FadeIn", &CameraManager::FadeIn);
}

void CameraManager::OnCreated() {
    restHeight = object->LocalPosition().y;
}

void CameraManager::ShowOnly(Ref<Object> shot) {
    for (const auto& each : {VCObjectReadyWave, VCObjectInWave, VCObjectEndWave}) each->SetActive(each == shot);
}

void CameraManager::InsertVCamTargetGroup(const Component& unit) {
    VCamTargetGroup->Add(unit.object);
}

void CameraManager::AddShake(float amount) {
    // A running shake would go on writing the height against the new one. The kick starts from
    // restHeight and not from the current height, so shakes in quick succession don't add up: at
    // rest height 10, two shakes of 2 both start at 12.
    shake.Kill();
    Vec3 kicked = object->LocalPosition();
    kicked.y = restHeight + amount;
    object->SetLocalPosition(kicked);
    shake = Tween::LocalMoveY(this, restHeight, 1).Ease(Ease::OutElastic);
}

void CameraManager::DoLocalMoveCamera(Vec3 position, std::function<void()> onArrival) {
    // A shake still running would pull the view back to the old height. restHeight changes at
    // once, not on arrival, so later shakes settle at the new height.
    shake.Kill();
    restHeight = position.y;
    Tween::LocalMove(this, position, 1.8f).OnComplete(std::move(onArrival));
}

Ref<Camera> CameraManager::GetCamera(std::string_view layer) const {
    // The order of cameraList matters when several cameras draw the layer. The result is null when
    // none does.
    const auto found = std::ranges::find_if(cameraList, [&](const auto& camera) { return camera->Sees(layer); });
    return found == cameraList.end() ? nullptr : *found;
}

void CameraManager::EnableCameraGlitch() {
    CameraGlitch->enabled = true;
}

void CameraManager::DisableCameraGlitch() {
    CameraGlitch->enabled = false;
}

void CameraManager::Fade(float from, float to) {
    // The starting alpha is set before the panel is enabled, so it never appears with what an
    // earlier fade left.
    FadePanel->color = Color::Black().WithAlpha(from);
    FadePanel->enabled = true;
    Tween::Fade(FadePanel, to, 0.5f);
}

}  // namespace game
