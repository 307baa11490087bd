#pragma once

#include <array>
#include <string>

#include "games/buttons/Pong/Types.h"
#include "games/buttons/family/PlayerMovementController.h"

namespace kb::Pong {

// The paddle slides along its goal by itself. Each press turns it back, and a corner stops it until the next press.
class PlayerMovementController : public buttons::PlayerMovementController<Game> {
public:
    // Raised at every press, with true and the sender's ClassName.
    static inline Event<bool, std::string> onMovementPressed;

    Vec3 direction = kForward;  // Along x or z: the run is held along z when this is +z, and along x otherwise.
    float speed = 10;
    int movement = 1;                   // With `direction` or against it.
    std::array<Ref<Object>, 2> limits;  // The ends of the run, the lower first.

    // "Pong.Player1Movement"
    std::string ClassName() const;
    void PlayerMove(bool isPressed) override;
    // Whether it runs, or would run, towards the point.
    bool IsHeadingFor(Vec3 point) const;

protected:
    void OnFrame() override;
};

}  // namespace kb::Pong
