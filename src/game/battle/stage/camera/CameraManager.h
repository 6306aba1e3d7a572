// Frames the battle: one shot for placement, one that follows the fight and one for the result, blending from each to
// the next. It also shakes the view and fades it to black.
#pragma once

#include <vector>

#include "game/Prelude.h"

namespace game {

class LifeObjectBase;

class CameraManager : public Singleton<CameraManager> {
public:
    void Bind(Binder& bind) override;

    void SetCameraModeReadyWave();
    void SetCameraModeStartWave();
    void SetCameraModeEndWave();
    void InsertVCamTargetGroup(Ref<LifeObjectBase> unit);
    void AddShake(float amount);
};

}  // namespace game
