#pragma once

#include <string>

#include "core/GameCanvasButton.h"
#include "games/buttons/ZarIzova/Types.h"
#include "games/buttons/family/PlayerMovementController.h"

namespace kb::ZarIzova {

// Held, the car drives straight ahead; released, it spins where it stands.
class PlayerMovementController : public buttons::PlayerMovementController<Game> {
public:
    // Raised when a car starts or stops driving, with the name of the sender's class.
    static inline Event<bool, std::string> onMovementPressed;

    bool IsPressed = false;
    bool performed = false;  // A press has been taken, and its release not yet.
    int movement = 0;        // This step's drive, 0 or 1.
    int rotation = 0;        // This step's spin, 0 or 1.
    float ForwardSpeed = 10;
    float RotationSpeed = 10;
    bool oldu = false;  // Falling or out: the button moves nothing.
    Ref<GameCanvasButtonOpen> gameCanvasButton;

    // "ZarIzova.Player1Movement"
    std::string ClassName() const;

    void PlayerMove(bool isPressed) override;
    void Move();
    void StopMovementAndRotation();
    void ResetContextAndMovement();
    // Lets go of the button, as far as the car can tell.
    void resetCar();

protected:
    void OnStart() override;
    void OnPhysicsStep() override;
};

}  // namespace kb::ZarIzova
