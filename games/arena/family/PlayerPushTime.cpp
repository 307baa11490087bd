#include "games/arena/family/PlayerPushTime.h"

namespace kb::arena {
namespace {

bool IsPlayer(const Object& object) {
    const std::string& name = object.name;
    return name == "Player1" || name == "Player2" || name == "Player3" || name == "Player4";
}

}  // namespace

void PlayerPushTime::OnEnable() {
    anim = PlayerThis->object().GetInChildren<Animator>();
    ownCollider_ = object().Get<BoxCollider>();
}

// Switching the pusher off ends its routine, which would leave both of them frozen for good.
void PlayerPushTime::OnDisable() {
    StopAllRoutines();
    if (!playerOther) return;
    EndImpulses();
    Release();
}

void PlayerPushTime::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other.object()) || !ownCollider_->IsEnabled()) return;
    // The trigger is back a moment before the last push has let go.
    if (playerOther) Release();
    StopAllRoutines();

    ownCollider_->SetEnabled(false);
    anim->SetBool("punch", true);
    playerOther = other.object();
    PlayerThis->hareketetmesin = true;
    playerOther->Get<Steering>()->hareketetmesin = true;
    othersCollider_ = ColliderOfOther();
    othersCollider_->SetEnabled(false);
    OnPushBegun();
    StartRoutine(pushother());
}

Routine PlayerPushTime::pushother() {
    co_await Seconds(0.5f);
    ittir = true;
    anim->SetBool("punch", false);
    co_await Seconds(impulseWindow);
    EndImpulses();
    OnImpulsesOver();
    co_await Seconds(0.1f);
    Release();
}

void PlayerPushTime::OnPhysicsStep() {
    if (!ittir) return;
    playerOther->Get<RigidBody>()->AddForce(-transform().Forward() * impulse, ForceMode::Impulse);
    OthersAnimator().SetBool("isDamage", true);
}

void PlayerPushTime::EndImpulses() {
    OthersAnimator().SetBool("isDamage", false);
    ittir = false;
    othersCollider_->SetEnabled(true);
    ownCollider_->SetEnabled(true);
}

void PlayerPushTime::Release() {
    std::exchange(playerOther, nullptr)->Get<Steering>()->hareketetmesin = false;
    PlayerThis->hareketetmesin = false;
}

// Found even while a game has hidden the other's model.
Animator& PlayerPushTime::OthersAnimator() const {
    return *playerOther->GetAllInChildren<Animator>(true).at(0);
}

Object& AddPushTrigger(Object& slot, Vec3 centre, Vec3 size) {
    Object& trigger = slot.AddChild("Push", {centre, {0, 180, 0}});
    trigger.Add<BoxCollider>({.size = size}).AsTrigger();
    return trigger;
}

}  // namespace kb::arena
