/*
 * Grows an object from 0.8 of its size to full in 0.2 seconds, overshooting on the way.
 */
#include "art/ui/PopIn.h"

#include "engine/base/Time.h"
#include "engine/tween/Ease.h"

namespace kb::art {

void PopIn::OnLateFrame() {
    constexpr float kSeconds = 0.2f;
    if (age_ >= kSeconds) return;
    age_ += time::UnscaledDelta();
    transform().SetLocalScale(0.8f + 0.2f * Eased(Ease::OutBack, Clamp01(age_ / kSeconds)));
}

}  // namespace kb::art
