#pragma once

#include "engine/physics/RigidBody.h"
#include "games/tap/VuduriRivi/Types.h"

namespace kb::VuduriRivi {

// What a rocket flies into: its base line, the belts and the planet.
class PlayerPhysicsController : public Component {
public:
    Ref<PlayerController> playerController;
    Ref<RigidBody> body;

    void GotHit(bool ismete);
    void OnTriggerEnter(Collider& other) override;

protected:
    void OnStart() override;
};

}  // namespace kb::VuduriRivi
