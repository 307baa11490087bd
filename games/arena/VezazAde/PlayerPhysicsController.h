#pragma once

#include <vector>

#include "engine/render/ParticleSystem.h"
#include "games/arena/VezazAde/Types.h"
#include "games/arena/family/PlayerPhysicsController.h"

namespace kb::VezazAde {

// What a character's touch does: it paints tiles, takes pickups, and is stunned by a rival's rock.
class PlayerPhysicsController : public arena::PlayerPhysicsController<Game> {
public:
    Event<Ref<PlayerController>> onRockHit;  // Heard by the animator; the rules never raise it.

    Ref<ParticleSystem> crashFX;  // The hit.
    Ref<ParticleSystem> stunFX;   // While stunned.
    Ref<ParticleSystem> poofFX;   // Where a rock hits.
    float stunTime = 5;

    // `contact` is where the rock hit, in the world.
    void GetHitAndStun(Vec3 contact);
    // Back to the start pose after a wait, as a scene may ask for.
    void Respawn() { StartRoutine(RespawnRoutine()); }
    void Win();

    void ListenForHits(Animator& animator, std::vector<Subscription>& subscriptions) override;
    // Whatever the state of the match and of the player.
    void OnTriggerEnter(Collider& other) override;

protected:
    // A painter raises no dust.
    void FootDustRoutine(bool) override {}

private:
    Routine StunRoutine();
    Routine RespawnRoutine();
    void TakeRockHit(Object& rock, const Collider& collider);
    static void Shrink(Object& pickup);
};

}  // namespace kb::VezazAde
