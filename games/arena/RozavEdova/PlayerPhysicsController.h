#pragma once

#include <string>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "games/arena/RozavEdova/Types.h"
#include "games/arena/family/PlayerPhysicsController.h"

namespace kb::RozavEdova {

// A player's contacts with the chicks and the coops: grab, flee, carry and throw.
class PlayerPhysicsController : public arena::PlayerPhysicsController<Game> {
public:
    Event<std::string> onSnowHit;  // What the animator listens to; nothing here hits a player.
    Event<Ref<PlayerController>> onThrowChicken;

    static constexpr float kGrabReach = 2.5f;

    Ref<ParticleSystem> crashFX;
    Ref<Object> CarryChickPosition;
    bool isScoreAdded = false;  // From the moment the own coop starts a throw until the throw has ended.
    Ref<ParticleSystem> featherPFX;
    Ref<Chicken> CarryingChick;

    void RespawnWithoutWait() override;
    void ListenForHits(Animator& animator, std::vector<Subscription>& subscriptions) override;

    // Run by the coop.
    Routine ThrowTheChicken(Ref<Chicken> chicken, Ref<Coop> coop);
    Routine tavukikikereolmasin();
    Routine GrabTheChicken(Ref<Chicken> chicken);
    bool CheckIfCarrying() const { return CarryChickPosition->ChildCount() > 0; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

protected:
    void FootDustRoutine(bool istrue) override;

private:
    bool IsBusy() const;
    Routine DelayFootDustPFX(float xSec, int stop);
    void PlayFeathersAt(const Chicken& chicken);
    void PlayThrowSound() const;

    int dustStops_ = 0;  // So that dust which comes back before it has settled stays.
};

}  // namespace kb::RozavEdova
