/*
 * Loops a turn followed by an interval. The turn itself is linear; `ease` is set on the whole
 * sequence, pause included.
 */
#include "core/decorators/RotatorObstacle.h"

namespace kb {

void RotatorObstacle::OnStart() {
    if (!target) target = object();
    Sequence()
        .Append(tween::LocalRotate(*target, endValue, duration, RMode).SetEase(Ease::Linear))
        .AppendInterval(interval)
        .SetLoops(kForever, loop)
        .SetEase(ease);
}

}  // namespace kb
