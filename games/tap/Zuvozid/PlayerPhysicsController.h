#pragma once

#include "engine/physics/RigidBody.h"
#include "games/tap/Zuvozid/Types.h"

namespace kb::Zuvozid {

// Tells whether the runner stands on a road, and which, and sees it into the finish.
class PlayerPhysicsController : public Component {
public:
    Ref<PlayerController> playerController;
    Ref<RigidBody> body;
    Ref<Object> raySphere;  // Where its rays start.
    bool isOnRoad = false;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace kb::Zuvozid
