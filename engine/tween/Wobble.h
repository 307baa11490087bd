#pragma once

// Punches and shakes do not write their targets as they run. Their offsets are laid on once all tweens have run, and
// lifted again when the next frame begins. So no rule and no other tween ever takes a wobbling pose for the real one.
namespace kb::tween {

void LayWobbles();
void LiftWobbles();
void ResetWobbles();

}  // namespace kb::tween
