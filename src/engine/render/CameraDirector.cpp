/*
 * Moves the Camera with the live VirtualCamera. On a change it stores the present view and blends
 * from there towards the new one, which is tracked meanwhile, so that a change in mid-blend does
 * not jump. When none is wanted, the view stays as it is.
 */
#include "engine/render/CameraDirector.h"

#include "engine/content/ComponentType.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

REGISTER_COMPONENT(CameraDirector);

void CameraDirector::LateUpdate() {
    const Ref<VirtualCamera> wanted = VirtualCamera::Live();
    if (!wanted) return;
    const Ref<Camera> camera = object->Get<Camera>();
    if (wanted != live) {
        // With no earlier one to blend from, the view cuts straight over.
        blendLeft = live ? wanted->blendTime : 0;
        live = wanted;
        fromPosition = object->Position();
        fromRotation = object->Rotation();
        fromSize = camera->orthographicSize;
    }

    live->Track(Time::Delta());
    blendLeft = std::max(0.0f, blendLeft - Time::Delta(Timebase::Real));
    // Falls from 1 to 0: with a blendTime of 2 and 0.5 left it is about 0.16. The test also avoids
    // dividing by a blendTime of 0.
    const float lag = blendLeft > 0 ? glm::smoothstep(0.0f, live->blendTime, blendLeft) : 0;
    object->SetPosition(Lerp(live->ViewPosition(), fromPosition, lag));
    object->SetRotation(glm::slerp(live->object->Rotation(), fromRotation, lag));
    camera->orthographicSize = Lerp(live->ViewSize(), fromSize, lag);
}

}  // namespace engine
