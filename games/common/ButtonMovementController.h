#pragma once

#include "engine/physics/RigidBody.h"

namespace kb::common {

// What a seat's button, or its quarter of the screen, does to its vehicle.
template <class Game>
class ButtonMovementController : public Component {
public:
    Ref<typename Game::PlayerController> playerController;
    Ref<RigidBody> body;

    virtual void PlayerMove(bool isPressed) = 0;

protected:
    void OnWake() override {
        playerController = object().template Get<typename Game::PlayerController>();
        body = object().template Get<RigidBody>();
    }
};

}  // namespace kb::common
