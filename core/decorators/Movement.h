#pragma once

#include "engine/scene/Component.h"

namespace kb {

struct MovementSettings {
    Vec3 movementVector = kZero;  // Units a second, in the world.
};

// Drifts in a straight line.
class Movement : public ComponentWith<MovementSettings> {
protected:
    void OnFrame() override;
};

}  // namespace kb
