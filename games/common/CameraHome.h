#pragma once

#include "engine/tween/Tween.h"

namespace kb::common {

// The pose that a camera had when its match began, and the ways back to it.
struct CameraHome {
    Ref<Object> cam;
    Vec3 defCamPosition;
    Vec3 defCamRotation;

    void Record(Object& camera) { *this = {camera, camera.Position(), camera.Euler()}; }
    // Before the pose is recorded, in a scene's first frame, there is no home to go back to.
    void MoveBack() const {
        if (cam) tween::Move(*cam, defCamPosition, 0.5f);
    }
    void TurnBack() const {
        if (cam) tween::Rotate(*cam, defCamRotation, 1);
    }
};

}  // namespace kb::common
