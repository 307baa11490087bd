/*
 * Runs one endless tween whose loops add up, so each turn goes on from where the last ended.
 */
#include "core/decorators/RotateLoop.h"

#include "engine/tween/Tween.h"

namespace kb {

void RotateLoop::OnStart() {
    if (!target) target = object();
    tween::LocalRotate(*target, endValue, duration, RotateMode::LocalAxisAdd)
        .SetLoops(kForever, LoopType::Incremental)
        .SetEase(Ease::Linear);
}

}  // namespace kb
