#pragma once

#include "engine/render/Camera.h"
#include "games/tap/Zuvozid/Types.h"
#include "games/tap/family/PlayerMovementController.h"

namespace kb::Zuvozid {

// Runs the runner along its road, and flips it to the other road of its floor when its quarter is tapped.
class PlayerMovementController : public tap::PlayerMovementController<Game> {
public:
    Ref<Camera> cam;
    float runSpeed = 50;
    float jumpDuration = 0.1f;
    float jumpOffsetFromObstacle = 3;  // Not read.
    bool isJumping = false;
    Clips jumpSFX = Clips::start;

    void PlayerMove(bool isPressing) override;
    // Behind the left edge of the screen.
    bool IsNotOnViewport() const;

protected:
    void OnStart() override;
    // A runner that went out in mid-flip comes back free to run and flip.
    void OnEnable() override;
    void OnFrame() override;

private:
    Routine JumpRoutine();

    bool isFlipping_ = false;
};

}  // namespace kb::Zuvozid
