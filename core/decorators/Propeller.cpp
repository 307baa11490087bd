/*
 * Starts one endless local rotation and keeps its handle in `tween`.
 */
#include "core/decorators/Propeller.h"

namespace kb {

void Propeller::OnStart() {
    if (!target) target = object();
    tween = tween::LocalRotate(*target, endValue, duration, RMode).SetLoops(kForever, loop).SetEase(ease);
}

}  // namespace kb
