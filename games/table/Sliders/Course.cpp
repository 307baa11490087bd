/*
 * Swings an arrow without end between its starting height and 7, with a random pause that lets
 * several drift out of step.
 */
#include "games/table/Sliders/Course.h"

#include "engine/base/Random.h"

namespace kb::Sliders {

void ArrowRoutine::OnStart() {
    startPos = kUp * 6.0f;
    interval = random::Float(0, 0.1f);
    if (!target) target = object();
    Sequence sequence;
    sequence.Append(tween::MoveY(*target, startPos.y + 1, 0.5f)).AppendInterval(interval);
    sequence.SetLoops(kForever, LoopType::Yoyo).SetEase(Ease::Linear);
}

}  // namespace kb::Sliders
