/*
 * Joins an x and a z scale tween into one endless yoyo. Both aim at a value taken from x: a width
 * of 2 with a share of 0.25 narrows to 1.5.
 */
#include "core/decorators/HeartThrob.h"

#include "engine/tween/Tween.h"

namespace kb {

void HeartThrob::OnStart() {
    constexpr float kSeconds = 0.5f;
    const float narrow = transform().LocalScale().x * (1 - scalePercentage);
    Sequence()
        .Append(tween::ScaleX(transform(), narrow, kSeconds).SetEase(Ease::Linear))
        .Join(tween::ScaleZ(transform(), narrow, kSeconds).SetEase(Ease::Linear))
        .SetLoops(kForever, LoopType::Yoyo);
}

}  // namespace kb
