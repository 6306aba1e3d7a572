// Keeps the Camera on its object at the live VirtualCamera, and blends when another takes over.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class VirtualCamera;

class CameraDirector : public Component {
protected:
    void OnFirstFrame() override { LateUpdate(); }
    void LateUpdate() override;

private:
    Ref<VirtualCamera> live;
    Vec3 fromPosition{0};
    Quat fromRotation{1, 0, 0, 0};
    float fromSize = 0;
    float blendLeft = 0;
};

}  // namespace engine
