/*
 * Copies the target's position plus a world offset every frame, and its world rotation if asked.
 */
#include "core/decorators/FollowTarget.h"

namespace kb {

void FollowTarget::OnFrame() {
    if (!target) return;
    transform().SetPosition(target->Position() + Vec3(xOffset, yOffset, zOffset));
    if (rotFollow) transform().SetRotation(target->Rotation());
}

}  // namespace kb
