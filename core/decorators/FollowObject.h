#pragma once

#include "engine/scene/Component.h"

namespace kb {

struct FollowObjectSettings {
    Ref<Object> ObjectToFollow;
    Vec3 WorldOffset = kZero;
    Vec3 LocalOffset = kZero;    // Along the followed object's axes, whatever its scale.
    bool MatchRotation = false;  // Takes the followed object's local rotation.
};

// Follows after everything else has moved, so it never lags by a frame.
class FollowObject : public ComponentWith<FollowObjectSettings> {
protected:
    void OnLateFrame() override;
};

}  // namespace kb
