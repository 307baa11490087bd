#pragma once

#include "games/tap/VuduriRivi/Types.h"

namespace kb::VuduriRivi {

// A corner of the screen, found again whenever the camera has been fitted to it.
class SpawnPosition : public Component {
public:
    Vec3 initialViewPortPosition{0.1f, 0.2f, 25};  // z is the distance from the camera.
    Ref<PlayerController> player;                  // May be empty.

    void SetInitialPosition();
    void CamPullEnded() { SetInitialPosition(); }

protected:
    void OnEnable() override;
};

}  // namespace kb::VuduriRivi
