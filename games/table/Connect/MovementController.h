#pragma once

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "games/table/Connect/Types.h"

namespace kb::Connect {

// Drops the current player's puck into the column under the finger, once for each touch.
class MovementController : public Component {
public:
    static constexpr float kRayLength = 32768;

    Ref<Camera> cam;
    bool didPlayerSelected = false;  // This touch has dropped its puck.

    void PlayerMove(Touch activeTouch);

protected:
    void OnEnable() override;
    void OnStart() override { cam = Camera::Main(); }
};

}  // namespace kb::Connect
