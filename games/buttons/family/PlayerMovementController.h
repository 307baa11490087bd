#pragma once

#include "engine/physics/RigidBody.h"

namespace kb::buttons {

// What a seat's button does to its vehicle.
template <class Game>
class PlayerMovementController : public Component {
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

}  // namespace kb::buttons
