/*
 * Runs a relative move of one second each way, forever.
 */
#include "core/decorators/IdleSequence.h"

namespace kb {

void IdleSequence::OnStart() {
    idleSequence = Sequence().Append(tween::MoveBy(transform(), {0, 2, 0}, 1)).SetLoops(kForever, LoopType::Yoyo);
}

}  // namespace kb
