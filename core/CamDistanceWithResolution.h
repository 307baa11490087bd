#pragma once

#include "core/BorderPoints.h"
#include "engine/render/Camera.h"

namespace kb {

// How a perspective camera is moved while it is fitted.
enum class CamRotation {
    rotY,  // Upwards.
    rotZ,  // Along the world's +z.
};

struct CamDistanceSettings {
    Ref<Camera> cam;  // Empty: the main camera.
    CamRotation camRot = CamRotation::rotY;
};

// When it starts, pulls the camera back until the playfield's left border is on screen. It goes on or above the
// object of the BorderPoints, and is added after them and after every ScaleWitthCamDistance.
class CamDistanceWithResolution : public ComponentWith<CamDistanceSettings> {
public:
    static inline Event<> onCamPullEnded;
    static inline Event<float> onCamPulling;  // At each step upwards, with the camera's new height.

    Ref<BorderPoints> borders;
    Vec3 finalPosition = kZero;

protected:
    void OnStart() override;

private:
    void SetCamDistance();
    void PullOneStep();
};

}  // namespace kb
