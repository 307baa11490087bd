#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "games/arena/family/Steering.h"

namespace kb::arena {

// Sits on a trigger in front of a character, and shoves whoever walks into it: both freeze, the pusher winds up,
// and the other is driven away along the negative forward axis of this object.
class PlayerPushTime : public Component {
public:
    Ref<Steering> PlayerThis;
    float impulse = 25;  // In each physics step of the window.
    float impulseWindow = 0.1f;

    void OnTriggerEnter(Collider& other) override;

protected:
    Ref<Object> playerOther;

    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

    // The one that is switched off while the other player is being pushed.
    virtual Ref<BoxCollider> ColliderOfOther() const { return playerOther->GetInChildren<BoxCollider>(); }
    virtual void OnPushBegun() {}
    virtual void OnImpulsesOver() {}

private:
    Routine pushother();
    void EndImpulses();
    void ReleaseFirstVictim();
    Animator& OthersAnimator() const;

    Ref<Animator> anim;
    Ref<BoxCollider> ownCollider_;
    Ref<BoxCollider> othersCollider_;
    // The trigger is back a moment before a push lets go, so the next push can overlap it. The first still lets go on
    // time, which is how a player who is pinned against a wall gets away.
    std::vector<Ref<Steering>> victims_;
    bool isPushing_ = false;
    bool ittir = false;  // The impulses are being applied.
};

// The trigger for one, reaching out from the character's chest.
Object& AddPushTrigger(Object& slot, Vec3 centre, Vec3 size);

}  // namespace kb::arena
