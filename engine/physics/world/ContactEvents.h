#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace kb::physics {

struct ContactEvent {
    enum class Phase { Enter, Stay, Exit };

    Phase phase;
    bool isTrigger;
    Ref<Collider> a, b;
    Ref<Object> bodyObjectA, bodyObjectB;
    std::vector<Contact> contacts;  // These two as a sees them.
    Vec3 relativeVelocity;
};

// The trigger events, then the collision events. A pair that an earlier handler has switched off is passed over, but
// once one side has heard an event the other hears it too.
void Raise(const std::vector<ContactEvent>& events);

}  // namespace kb::physics
