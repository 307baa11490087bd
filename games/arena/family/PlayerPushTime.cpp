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

// Switching the pusher off ends its routines, which would leave both of them frozen for good.
void PlayerPushTime::OnDisable() {
    StopAllRoutines();
    if (isPushing_) EndImpulses();
    while (!victims_.empty()) ReleaseFirstVictim();
}

void PlayerPushTime::OnTriggerEnter(Collider& other) {
    // Of two who walk into each other only the first pushes: it has switched the other's trigger off by now.
    if (!IsPlayer(other.object()) || !ownCollider_->IsEnabled() || isPushing_) return;
    isPushing_ = true;
    ownCollider_->SetEnabled(false);
    anim->SetBool("punch", true);
    playerOther = other.object();
    PlayerThis->hareketetmesin = true;
    victims_.push_back(playerOther->Get<Steering>());
    victims_.back()->hareketetmesin = true;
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
    ReleaseFirstVictim();
}

void PlayerPushTime::OnPhysicsStep() {
    if (!ittir) return;
    playerOther->Get<RigidBody>()->AddForce(-transform().Forward() * impulse, ForceMode::Impulse);
    OthersAnimator().SetBool("isDamage", true);
}

void PlayerPushTime::EndImpulses() {
    OthersAnimator().SetBool("isDamage", false);
    ittir = false;
    isPushing_ = false;
    othersCollider_->SetEnabled(true);
    ownCollider_->SetEnabled(true);
}

void PlayerPushTime::ReleaseFirstVictim() {
    victims_.front()->hareketetmesin = false;
    victims_.erase(victims_.begin());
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
