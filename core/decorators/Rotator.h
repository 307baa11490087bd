#pragma once

#include "engine/scene/Component.h"

namespace kb {

struct RotatorSettings {
    Vec3 endValue = kZero;  // Euler angles.
    Ref<Object> target;     // Empty: its own object.
    float duration = 1;
};

// Turns steadily in the world, by `endValue` in each `duration`.
class Rotator : public ComponentWith<RotatorSettings> {
protected:
    void OnStart() override;
};

}  // namespace kb
