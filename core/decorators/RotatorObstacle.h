#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace kb {

struct RotatorObstacleSettings {
    Vec3 endValue = kZero;  // Euler angles.
    Ref<Object> target;     // Empty: its own object.
    float duration = 1;
    float interval = 0.05f;
    Ease ease = Ease::Linear;
    LoopType loop = LoopType::Restart;
    RotateMode RMode = RotateMode::Fast;
};

// Turns, pauses, and does so again.
class RotatorObstacle : public ComponentWith<RotatorObstacleSettings> {
protected:
    void OnStart() override;
};

}  // namespace kb
