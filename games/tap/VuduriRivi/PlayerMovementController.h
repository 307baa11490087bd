#pragma once

#include "games/tap/VuduriRivi/Types.h"
#include "games/tap/family/PlayerMovementController.h"

namespace kb::VuduriRivi {

// Flies the rocket at the planet while its quarter is held, and lets it drift back when it is not.
class PlayerMovementController : public tap::PlayerMovementController<Game> {
public:
    float moveSpeed = 4;    // Units a second, either way.
    bool isMoving = false;  // The quarter is held, as last heard.

    void PlayerMove(bool performed) override;

protected:
    // In every state of the game: pausing stops only the fingers.
    void OnFrame() override;

private:
    // How far the rocket may still drift back: it never goes behind its corner's base line.
    float RoomBehind() const;
};

}  // namespace kb::VuduriRivi
