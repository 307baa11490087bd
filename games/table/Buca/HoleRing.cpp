/*
 * Scales the target to `endValue`, rests for `interval` and repeats; the defaults make a beat of
 * 1.05 seconds.
 */
#include "games/table/Buca/HoleRing.h"

namespace kb::Buca {

void HoleRing::OnStart() {
    if (!target) target = object();
    Sequence beat;
    beat.Append(tween::Scale(*target, endValue, duration)).AppendInterval(interval);
    beat.SetLoops(kForever, loop).SetEase(ease);
}

}  // namespace kb::Buca
