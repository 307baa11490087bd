#pragma once

#include "games/table/Checkers/Types.h"
#include "games/table/family/Slingshot.h"

namespace kb::Checkers {

// Takes up a pawn of the current player under the finger, and shoots it when the finger lets go. While a shot is under
// way it watches the pawns, and hands the turn on when they have come to rest.
class MovementController : public table::Slingshot<Game> {
public:
    Ref<Transform> selected;
    Ref<RigidBody> body;
    bool didHitThePlayer = false;    // A pawn is selected.
    bool didPlayerTookShot = false;  // A shot is under way.
    bool dontShoot = false;          // A release does everything but push.
    Ref<Object> endPointGO;          // Where the finger last let go.
    float currentMagnitude = 0;
    float rayPointDistance = 27;  // Along the ray through the finger: the point that it is taken to be on the board.
    Vec3 indicatorOffset{0, 2, 0};

    float pawnStopVelocity = 0.25f;
    float pawnMoveCheckerConstant = 0.5f;  // Seconds between two looks at the pawns.
    float pawnMoveStopperConstant = 2;     // After this long the turn passes, whatever still moves.
    float pawnMoveCheckerCounter = 0;
    float pawnMoveStopperCounter = 0;

    void Shoot(Vec3 direction, float magnitude, float force);
    bool CheckIfPawnsMoving() const;
    void UnParentIndicator() { indicator->Detach(); }

protected:
    void OnStart() override;
    void OnFrame() override;
    void HandleTouch(Touch touch) override;

private:
    Vec3 RayPoint(Touch touch) const { return RayThrough(touch).PointAt(rayPointDistance); }
    void Select(Touch touch);
    void Release(Touch touch);
    void WatchTheTurnEnd();
    void Aim(Touch touch);
};

}  // namespace kb::Checkers
