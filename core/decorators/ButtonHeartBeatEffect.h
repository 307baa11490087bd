#pragma once

#include "engine/scene/Component.h"

namespace kb {

struct ButtonHeartBeatEffectSettings {
    Ref<Object> target;  // Empty: its own object.
    Vec3 endValue = kOne;
    float duration = 0.5f;
};

// Swells to the scale `endValue` and back.
class ButtonHeartBeatEffect : public ComponentWith<ButtonHeartBeatEffectSettings> {
protected:
    void OnStart() override;
};

}  // namespace kb
