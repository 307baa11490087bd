#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace kb {

struct PropellerSettings {
    Vec3 endValue = kZero;  // Euler angles.
    Ref<Object> target;     // Empty: its own object.
    float duration = 1;
    Ease ease = Ease::Linear;
    LoopType loop = LoopType::Restart;
    RotateMode RMode = RotateMode::Fast;
};

// Repeats one turn without a pause.
class Propeller : public ComponentWith<PropellerSettings> {
public:
    Tween tween;

protected:
    void OnStart() override;
};

}  // namespace kb
