#pragma once

#include "engine/scene/Component.h"

namespace kb {

struct LifeSaverSettings {
    Ref<Object> target;     // Empty: its own object.
    Vec3 endValue = kZero;  // Euler angles.
    float duration = 0.5f;
};

// Rocks between `endValue` and its opposite, like a ring on the water.
class LifeSaver : public ComponentWith<LifeSaverSettings> {
protected:
    void OnStart() override;
};

}  // namespace kb
