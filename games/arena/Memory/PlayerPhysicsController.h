#pragma once

#include <vector>

#include "games/arena/Memory/Types.h"
#include "games/arena/family/PlayerPhysicsController.h"

namespace kb::Memory {

// A character on the tiles: it falls when the tile under it has gone, and is nudged off the walls.
class PlayerPhysicsController : public arena::PlayerPhysicsController<Game> {
public:
    Event<Ref<PlayerController>> onRockHit;  // What the animator listens to; nothing here hits a player.
    static inline Event<Ref<PlayerController>> onPlayerFall;

    Ref<Object> refMid;  // Inside the character: the floor test looks down from there.
    float pushBackForce = 50;
    bool didFell = false;  // This player's fall has been told.

    static constexpr float kFloorTestLength = 5;
    static constexpr float kFallDepth = -15;

    void RespawnWithoutWait() override;
    Routine FallRoutine();
    void Win();
    void ListenForHits(Animator& animator, std::vector<Subscription>& subscriptions) override;

    void OnCollisionStay(const Collision& collision) override;

protected:
    void OnPhysicsStep() override;
    void FootDustRoutine(bool isRunning) override;

private:
    Routine SettleDust(int stop);
    int dustStops_ = 0;  // So that dust which comes back before it has settled stays.
};

}  // namespace kb::Memory
