/*
 * Multiplies the velocity by the frame's duration, so the speed does not depend on the frame rate.
 */
#include "core/decorators/Movement.h"

#include "engine/base/Time.h"

namespace kb {

void Movement::OnFrame() {
    transform().Move(movementVector * time::Delta());
}

}  // namespace kb
