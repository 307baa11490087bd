#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "games/tap/ReriDizi/Types.h"
#include "games/tap/family/PlayerMovementController.h"

namespace kb::ReriDizi {

// Each tap is a step towards the line. Steps grow with every tap, and are short again each half second.
class PlayerMovementController : public tap::PlayerMovementController<Game> {
public:
    // Raised by every press and release, with whether the quarter is now held, and the sender's ClassName.
    static inline Event<bool, std::string> onMovementPressed;

    float StepDuration = 0.1f;
    float StepMagnitude = 0.5f;
    float speedStep = 0.5f;         // What each step adds to the next.
    float speedDepleatTime = 0.5f;  // How often all that is cleared.

    float stepTotal = 0;            // What the next step adds to StepMagnitude.
    float speedDepleatCounter = 0;  // Until stepTotal is cleared.

    // "ReriDizi.Player1Movement"
    std::string ClassName() const;
    void PlayerMove(bool isPressed) override;

protected:
    void OnStart() override { speedDepleatCounter = speedDepleatTime; }
    void OnPhysicsStep() override;

private:
    void Move();

    Tween step_;
    bool performed_ = false;  // Between a press and its release.
};

}  // namespace kb::ReriDizi
