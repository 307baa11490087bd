#pragma once

#include <array>

#include "engine/tween/Tween.h"
#include "games/buttons/Rerazadir/Types.h"
#include "games/buttons/family/PlayerMovementController.h"

namespace kb::Rerazadir {

// Held, the helicopter climbs; released, it sinks. From its first climb on it flies sideways at a steady speed, and
// comes back on the other side of the screen.
class PlayerMovementController : public buttons::PlayerMovementController<Game> {
public:
    FlyDirection flyDirection = FlyDirection::Left;
    float MaxVelocity = 50;  // Lift only while the vertical velocity is below this,
    float MinVelocity = 20;  // and sinking only while it is above this.
    float UpForceFactor = 20;
    float DownForceFactor = 10;
    float ForwardForceFactor = 20;  // Units a second.
    // Entry 0 is the threshold of those flying towards +x, entry 1 of those flying towards -x.
    std::array<Ref<Object>, 2> ClonePoints;
    Ref<Object> PlayerClone;  // Its x is where a wrapping helicopter comes back in.
    float flyFXPicth = 1;     // Of this helicopter's rotor.

    int direction = -1;  // +1 flying towards +x.
    bool performed = false;
    int isEngineWorks = 0;  // 1 from the first climb after a spawn: it multiplies the sideways speed.
    float value = 0;        // The sign of the vertical force: +1 held, -1 released, 0 after a step outside play.

    void PlayerMove(bool isPressing) override;
    void Move();

protected:
    void OnStart() override;
    void OnPhysicsStep() override { Move(); }
    void OnFrame() override;

private:
    bool IsPlaying() const;
    void Turn(Tween tween);

    Tween turning_;
};

}  // namespace kb::Rerazadir
