#pragma once

#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"

namespace kb::Buca {

struct HoleRingSettings {
    Vec3 endValue = kOne;
    Ref<Object> target;  // Its own object when empty.
    float duration = 1;
    float interval = 0.05f;
    Ease ease = Ease::OutQuad;
    LoopType loop = LoopType::Restart;
};

// Beats around a hole for as long as the scene lasts.
class HoleRing : public ComponentWith<HoleRingSettings> {
protected:
    void OnStart() override;
};

}  // namespace kb::Buca
