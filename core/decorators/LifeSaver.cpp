/*
 * Turns to `endValue`, then to its opposite; the yoyo plays both back in reverse, so the rocking
 * has no jump.
 */
#include "core/decorators/LifeSaver.h"

#include "engine/tween/Tween.h"

namespace kb {

void LifeSaver::OnStart() {
    if (!target) target = object();
    Sequence()
        .Append(tween::LocalRotate(*target, endValue, duration).SetEase(Ease::Linear))
        .Append(tween::LocalRotate(*target, -endValue, duration).SetEase(Ease::Linear))
        .SetLoops(kForever, LoopType::Yoyo);
}

}  // namespace kb
