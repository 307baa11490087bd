#pragma once

#include "engine/scene/Component.h"

namespace kb {

struct RotateLoopSettings {
    Vec3 endValue = kZero;  // Euler angles.
    Ref<Object> target;     // Empty: its own object.
    float duration = 1;
};

// Turns steadily about its own axes, by `endValue` in each `duration`.
class RotateLoop : public ComponentWith<RotateLoopSettings> {
protected:
    void OnStart() override;
};

}  // namespace kb
