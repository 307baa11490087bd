#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace kb {

struct BGPatternMovementSettings {
    Ref<Object> pattern;
    float period = 42;
    float xPos = 2600;
    float yPos = -1100;
    Ease ease = Ease::Linear;
    LoopType loop = LoopType::Yoyo;
};

// Lets a pattern on the canvas drift.
class BGPatternMovement : public ComponentWith<BGPatternMovementSettings> {
protected:
    void OnStart() override;
};

}  // namespace kb
