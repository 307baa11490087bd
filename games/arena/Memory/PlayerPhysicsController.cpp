/*
 * Looks for floor under the character at each physics step and, when there is none, runs the timed
 * fall that ends in elimination. The same class handles respawning, winning, the push off walls
 * and the foot dust. Falls begin only while both the game and the player are in Play.
 */
#include "games/arena/Memory/PlayerPhysicsController.h"

#include "core/Wall.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "games/arena/Memory/GameManager.h"
#include "games/arena/Memory/PlayerController.h"
#include "games/arena/Memory/SoundController.h"

namespace kb::Memory {

void PlayerPhysicsController::RespawnWithoutWait() {
    body->isKinematic = true;
    GrowAtStartPose();
    playerController->SetStatusTo(PlayerStatus::CountDown);
    GameManager::Instance()->SetStatusWhenDue(GameStatus::CountDown);
}

// The subscription goes into the caller's list, which holds it from then on.
void PlayerPhysicsController::ListenForHits(Animator& animator, std::vector<Subscription>& subscriptions) {
    subscriptions.push_back(arena::RaiseFlagOn(onRockHit, animator, "isDead"));
}

// Every physics step without a floor starts another fall; only the first of them is told.
void PlayerPhysicsController::OnPhysicsStep() {
    if (!GameManager::Instance()->IsStatusEqualsTo(GameStatus::Play)) return;
    if (!playerController->IsStatusEqualsTo(PlayerStatus::Play)) return;
    const Ray down{refMid->Position(), -transform().Up()};
    // The mask limits the ray to kFloorLayer, so other colliders under the character don't count
    // as floor.
    if (!physics::Raycast(down, kFloorTestLength, MaskOf(kFloorLayer))) StartRoutine(FallRoutine());
}

Routine PlayerPhysicsController::FallRoutine() {
    if (!didFell) {
        onPlayerFall.Raise(playerController);
        SoundController::Instance()->PlayOnce(Clips::fall_scream, 1);
    }
    didFell = true;
    // The waits add up to 1.2 seconds from the missing floor to elimination: 0.1, then 1 to match
    // the tween, then 0.1.
    co_await Seconds(0.1f);
    playerController->anim->SetBool("isDead", true);
    tween::MoveY(transform(), kFallDepth, 1);
    co_await Seconds(1);
    playerController->SetStatusTo(PlayerStatus::Die);
    co_await Seconds(0.1f);
    // Runs of this routine overlap, so this call can be repeated for one player.
    GameManager::Instance()->EliminateThePlayer(playerController);
    body->isKinematic = true;
}

void PlayerPhysicsController::Win() {
    playerController->SetStatusTo(PlayerStatus::Win);
    GameManager::Instance()->SetStatusTo(GameStatus::End);
}

// A wall's origin lies inwards of it, so this pushes back into the arena.
void PlayerPhysicsController::OnCollisionStay(const Collision& collision) {
    if (!collision.object->Has<Wall>()) return;
    const Vec3 away = Normalized(collision.object->Position() - collision.Point());
    body->AddForce(away * pushBackForce, ForceMode::Force);
}

void PlayerPhysicsController::FootDustRoutine(bool isRunning) {
    // Starts are counted as well as stops. If a stop makes the count 1 and running resumes within
    // 0.3 seconds, it becomes 2, and SettleDust(1) leaves the dust on.
    ++dustStops_;
    if (isRunning) {
        FootDustPFX->SetActive(true);
        return PlayParticles(*FootDustPFX);
    }
    PlayParticles(*FootDustPFX, false);
    StartRoutine(SettleDust(dustStops_));
}

// The dust in the air fades, instead of vanishing.
Routine PlayerPhysicsController::SettleDust(int stop) {
    co_await Seconds(0.3f);
    if (stop == dustStops_) FootDustPFX->SetActive(false);
}

}  // namespace kb::Memory
