#pragma once

#include "engine/scene/Component.h"
#include "games/buttons/ZuvurAruroz/Types.h"

namespace kb::ZuvurAruroz {

// Where a seat's ship first appears and comes back after every explosion: a point of the screen, so that every
// screen shape has its ships at the same places on it.
class SpawnPosition : public Component {
public:
    Vec3 initialViewPortPosition{0.1f, 0.2f, 25};  // Viewport x and y, and the depth.
    Ref<PlayerController> player;

protected:
    void OnStart() override;
};

}  // namespace kb::ZuvurAruroz
