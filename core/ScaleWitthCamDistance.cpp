/*
 * Multiplies the object's scale by the ratio of each new camera distance to the last one,
 * beginning with the camera's height at start.
 */
#include "core/ScaleWitthCamDistance.h"

#include "core/CamDistanceWithResolution.h"

namespace kb {

void ScaleWitthCamDistance::OnEnable() {
    Listen(CamDistanceWithResolution::onCamPulling, &ScaleWitthCamDistance::CamePulling);
}

void ScaleWitthCamDistance::OnStart() {
    cam = Camera::Main();
    initialCamDistance = prevCamDistance = cam->transform().Position().y;
}

void ScaleWitthCamDistance::CamePulling(float currentDistance) {
    const float growth = (currentDistance - prevCamDistance) / prevCamDistance;
    const Vec3 scale = transform().LocalScale();
    // From a distance of 10 to 12 the growth is 0.2, so a scale of 2 becomes 2.4.
    transform().SetLocalScale(scale + scale * growth);
    prevCamDistance = currentDistance;
}

}  // namespace kb
