// Frames the battle: one shot for placement, one that follows the fight and one for the result, of which one is shown
// at a time. It also shakes the view, glitches it and fades it to black.
#pragma once

#include "engine/animation/Tween.h"
#include "game/Prelude.h"

namespace engine {
class Camera;
class GlitchCameraShader;
class TargetGroup;
}  // namespace engine

namespace game {

class CameraManager : public Singleton<CameraManager> {
public:
    void Bind(Binder& bind) override;

    void SetCameraModeReadyWave() { ShowOnly(VCObjectReadyWave); }
    void SetCameraModeStartWave() { ShowOnly(VCObjectInWave); }
    void SetCameraModeEndWave() { ShowOnly(VCObjectEndWave); }
    // The fight's shot keeps it in view.
    void InsertVCamTargetGroup(const Component& unit);

    // The view jumps up and wobbles back.
    void AddShake(float amount);
    // Glides all three shots to a new resting place.
    void DoLocalMoveCamera(Vec3 position, std::function<void()> onArrival);
    void EnableCameraGlitch();
    void DisableCameraGlitch();
    void FadeOut() { Fade(0, 1); }
    void FadeIn() { Fade(1, 0); }

    // The first of its cameras that draws that layer.
    Ref<Camera> GetCamera(std::string_view layer) const;

protected:
    void OnCreated() override;

private:
    void ShowOnly(Ref<Object> shot);
    void Fade(float from, float to);

    Ref<Object> VCObjectReadyWave;
    Ref<Object> VCObjectInWave;
    Ref<Object> VCObjectEndWave;
    Ref<TargetGroup> VCamTargetGroup;
    Ref<GlitchCameraShader> CameraGlitch;
    Ref<Visual> FadePanel;
    std::vector<Ref<Camera>> cameraList;
    float restHeight = 0;
    Tween shake;
};

}  // namespace game
