#pragma once

#include "engine/render/Camera.h"

namespace kb::ZuvurAruroz {

// The lines at the screen's edges across which a ship comes back on the other side, and the corners of the arena.
// They are its children 0 to 3, placed from what the camera shows when the scene starts.
class TeleportPoints : public Component {
public:
    Ref<Object> TOP;
    Ref<Object> BOTTOM;
    Ref<Object> LEFT;
    Ref<Object> RIGHT;
    Ref<Object> cornersParent;  // Its four children go to the bottom-left, bottom-right, top-right and top-left.
    Ref<Camera> cam;

    void GetPoints();

protected:
    void OnStart() override;
};

// Marks a corner of the arena.
class CornerObject : public Component {};

}  // namespace kb::ZuvurAruroz
