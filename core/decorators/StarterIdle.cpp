/*
 * Loops a wait followed by a linear move in the world. The delay is part of the sequence, so it
 * recurs in each loop.
 */
#include "core/decorators/StarterIdle.h"

namespace kb {

void StarterIdle::OnStart() {
    if (!target) target = object();
    mySequence = Sequence()
                     .AppendInterval(delay)
                     .Append(tween::Move(*target, endValue, duration).SetEase(Ease::Linear))
                     .SetLoops(kForever, loop)
                     .SetEase(ease);
}

}  // namespace kb
