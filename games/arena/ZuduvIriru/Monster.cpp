/*
 * Runs a monster's life from its rise out of the ground to its burst. The body stays kinematic
 * until Rise ends. From then on the frame step chooses whom to follow and the physics step does
 * the walking, so the two share only target. Chase also needs state to be onMove, and a new
 * monster starts at onIdle. Touching a player starts an attack and makes that player the target,
 * while KillRoutine ends it all. Pausing or ending the match stops both the search and the walk.
 */
#include "games/arena/ZuduvIriru/Monster.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "games/arena/ZuduvIriru/GameManager.h"
#include "games/arena/ZuduvIriru/SoundController.h"

namespace kb::ZuduvIriru {
namespace {

// Turns `from` towards `to` by no more than `degrees`.
Quat RotateTowards(Quat from, Quat to, float degrees) {
    // The dot product is the cosine of half the angle, hence the doubling: 0.7071 gives 45, so 90
    // degrees. A quaternion and its negative are the same turn, so abs picks the shorter way, and
    // min keeps rounding above 1 from making acos return NaN.
    const float angle = Degrees(2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f)));
    // Equal rotations give an angle of 0 and leave here, before the division. With 90 degrees to
    // go and 10 allowed, Slerp goes a ninth of the way.
    return angle <= degrees ? to : Slerp(from, to, degrees / angle);
}

}  // namespace

void Monster::OnEnable() {
    Listen(GameManager::onPlayerEliminated, [this](Ref<PlayerController> player) {
        // Erased before the new search, or the player just eliminated could be chosen again.
        std::erase(players, player);
        TargetClosest();
    });
}

void Monster::OnStart() {
    enemyLookCounter = enemyLookTime;
    players = scene().FindAll<PlayerController>();
    TargetClosest();
    body = object().Get<RigidBody>();
    anim = object().GetInChildren<Animator>();
    // Forces cannot move the body while it rises. Rise lifts this after 0.6 + 1 = 1.6 seconds.
    body->isKinematic = true;
    StartRoutine(Rise());
}

Routine Monster::Rise() {
    SoundController::Instance()->PlayOnce(Clips::dumanCikma, 0.15f);
    co_await Seconds(0.6f);
    SoundController::Instance()->PlayOnce(Clips::ZombieEscape, 0.15f);
    Groan(0.03f);
    co_await Seconds(1);
    Groan(0.03f);
    body->isKinematic = false;
}

void Monster::OnFrame() {
    if (!IsPlaying()) return;
    enemyLookCounter -= time::Delta();
    // The countdown runs only during play, so a pause does not use it up. Between looks the target
    // stays, even if somebody else comes nearer.
    if (enemyLookCounter > 0.001f) return;
    TargetClosest();
    Groan(0.03f);
    enemyLookCounter = enemyLookTime;
}

void Monster::OnPhysicsStep() {
    if (!IsPlaying()) {
        Freeze();
        return;
    }
    if (state == MonsterState::onMove && target) Chase();
}

// Behind the pause panel and once the match is over; else it would walk on the spot.
void Monster::Freeze() {
    anim->SetFloat("MoveSpeed", 0);
    anim->speed = 1;
}

void Monster::Chase() {
    const Vec3 here = transform().Position();
    const Vec3 towards = target->Position() - here;
    // At most 500 degrees a second, so 10 degrees in a step of 0.02 s.
    transform().SetRotation(
        RotateTowards(transform().Rotation(), LookRotation(towards, kUp, transform().Rotation()), 500 * time::Delta()));
    // Flat leaves height out of the step, so a target higher or lower does not lift or sink the
    // monster.
    body->MovePosition(here + Normalized(Flat(towards)) * time::Delta() * speed);
    anim->SetFloat("MoveSpeed", 1);
    // Drawn anew at each step, which makes the gait uneven. Freeze puts it back to 1.
    anim->speed = random::Float(0.5f, 1);

    // With a border at x = 21 and an offset of 1, the monster stops at 20. Height is left as it
    // is.
    const Vec3 at = transform().Position();
    transform().SetPosition({Clamp(at.x, borders->LEFT.x + borderOffset, borders->RIGHT.x - borderOffset), at.y,
                             Clamp(at.z, borders->BOTTOM.z + borderOffset, borders->TOP.z - borderOffset)});
}

void Monster::OnTriggerEnter(Collider& other) {
    if (!IsPlaying() || ZombieDeadTime) return;
    if (!other.object().Has<PlayerController>()) return;
    anim->SetTrigger("Attack");
    target = other.object();
    Groan(0.1f);
}

Ref<PlayerController> Monster::GetClosestPlayer() const {
    if (players.empty()) return {};
    Ref<PlayerController> closest = players.front();
    const Vec3 here = transform().Position();
    float best = Length(closest->transform().Position() - here);
    for (const Ref<PlayerController>& player : players) {
        // The first player is measured against itself, harmlessly, and on a tie the earlier one in
        // the list stays.
        const float distance = Length(player->transform().Position() - here);
        if (distance < best) std::tie(closest, best) = std::pair(player, distance);
    }
    return closest;
}

void Monster::TargetClosest() {
    const Ref<PlayerController> closest = GetClosestPlayer();
    // With nobody left the target is empty, and OnPhysicsStep then skips Chase.
    target = closest ? Ref<Object>(closest->object()) : Ref<Object>();
}

Routine Monster::KillRoutine() {
    anim->SetTrigger(MonsterAnims::dead);
    target = {};
    Object& explosion = scene().Instantiate(soulExplosionPref, transform().Position());
    PlayParticles(explosion);
    co_await Seconds(0.1f);
    transform().SetLocalScale(0);
    object().Destroy();
}

bool Monster::IsPlaying() {
    return GameManager::Instance()->IsStatusEqualsTo(GameStatus::Play);
}

void Monster::Groan(float volume) const {
    // The 20 is a chance in percent, so most calls are silent.
    SoundController::Instance()->PlayOnceMaybeRandom({Clips::zombie1, Clips::zombie2, Clips::zombie3, Clips::zombie4},
                                                     volume, 20);
}

void ZombieFist::OnCollisionEnter(const Collision& collision) {
    log::Info("{}", collision.object->name);
    if (collision.object->Has<PlayerController>()) log::Info("hithithithit");
}

}  // namespace kb::ZuduvIriru
