#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace kb {

struct StarterIdleSettings {
    Vec3 endValue = kZero;  // In the world.
    Ref<Object> target;     // Empty: its own object.
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::Linear;
    LoopType loop = LoopType::Restart;
};

// Waits, travels to `endValue`, and does so again.
class StarterIdle : public ComponentWith<StarterIdleSettings> {
public:
    Tween mySequence;

protected:
    void OnStart() override;
};

}  // namespace kb
