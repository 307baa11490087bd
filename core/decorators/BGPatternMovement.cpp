/*
 * Starts one endless tween of the pattern's local position towards (xPos, yPos).
 */
#include "core/decorators/BGPatternMovement.h"

namespace kb {

void BGPatternMovement::OnStart() {
    tween::LocalMove(*pattern, {xPos, yPos, 0}, period).SetLoops(kForever, loop).SetEase(ease);
}

}  // namespace kb
