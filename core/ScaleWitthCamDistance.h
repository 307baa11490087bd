#pragma once

#include "engine/render/Camera.h"

namespace kb {

// Keeps its object in proportion to the camera's height while the camera is being fitted.
class ScaleWitthCamDistance : public Component {
public:
    Ref<Camera> cam;
    float initialCamDistance = 0;
    float prevCamDistance = 0;

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void CamePulling(float currentDistance);
};

}  // namespace kb
