/*
 * Places the object anew in each late frame, turning only the local offset by the followed
 * object's rotation.
 */
#include "core/decorators/FollowObject.h"

namespace kb {

void FollowObject::OnLateFrame() {
    if (!ObjectToFollow) return;
    transform().SetPosition(ObjectToFollow->Position() + WorldOffset + ObjectToFollow->Rotation() * LocalOffset);
    if (MatchRotation) transform().SetRotation(ObjectToFollow->LocalRotation());
}

}  // namespace kb
