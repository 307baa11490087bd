/*
 * Runs one endless tween of the world rotation, whose incremental loops carry on from the last end
 * instead of jumping back.
 */
#include "core/decorators/Rotator.h"

#include "engine/tween/Tween.h"

namespace kb {

void Rotator::OnStart() {
    if (!target) target = object();
    tween::Rotate(*target, endValue, duration, RotateMode::FastBeyond360)
        .SetLoops(kForever, LoopType::Incremental)
        .SetEase(Ease::Linear);
}

}  // namespace kb
