/*
 * Slides a seat's doors open or shut and hides its cover on opening; the cover comes back 0.3 s
 * after a close, just past the doors' 0.25 s slide.
 */
#include "games/table/Matchers/Hatch.h"

#include "engine/tween/Tween.h"

namespace kb::Matchers {

void Hatch::ToggleHatch(bool open) {
    for (const Ref<Object>& door : hatches) {
        const Vec3 down = door->LocalRotation() * kUp * -kDoorTravel;
        tween::LocalMove(*door, open ? down : kZero, kDoorTime);
    }
    if (open) {
        // Marks that a cover is due at the next close. That close clears the mark, so a second
        // close in a row moves the doors but starts no second cover routine.
        teksefer = true;
        if (SiyahKesik) SiyahKesik->SetActive(false);
    } else if (std::exchange(teksefer, false) && SiyahKesik) {
        StartRoutine(siyaheksikEfekt());
    }
}

Routine Hatch::siyaheksikEfekt() {
    co_await Seconds(0.3f);
    if (SiyahKesik) SiyahKesik->SetActive(true);
}

}  // namespace kb::Matchers
