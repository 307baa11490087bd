#pragma once

#include <string>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "games/arena/ZuziDuvev/Types.h"
#include "games/arena/family/PlayerPhysicsController.h"

namespace kb::ZuziDuvev {

class SnowBall;

// A character that a snowball knocks out of the match.
class PlayerPhysicsController : public arena::PlayerPhysicsController<Game> {
public:
    Event<std::string> onSnowHit;  // With the player object's name.
    // When a hit leaves one player standing: every ball on the field melts away.
    static inline Event<> onMatchHit;

    Ref<ParticleSystem> crashFX;
    Ref<ParticleSystem> deathCloudPFX;
    Ref<Object> deathPFXFollowTarget;  // Where the puff goes off.
    bool isDeathPFXPlayed = false;     // In this life.

    void RespawnWithoutWait() override;
    void ListenForHits(Animator& animator, std::vector<Subscription>& subscriptions) override;
    void WhileDying(float normalizedTime) override;

    void DeathRoutine(SnowBall& ball, const Contact& contact);
    void EliminateThisPlayer();
    void PlayDeathPFX();

    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerStay(Collider& other) override;

private:
    bool IsInPlay() const;
};

}  // namespace kb::ZuziDuvev
