/*
 * Takes a ship from a hit to its return. OnCollisionEnter passes a foreign bullet to GetHit, which
 * sets the Die status and starts ExplodeItself; that shrinks the ship, reports the score and asks
 * the GameManager to activate the slot again. Respawn runs as a routine of its own and puts the
 * ship back at its spawn point with the Start status.
 */
#include "games/buttons/ZuvurAruroz/PlayerPhysicsController.h"

#include <regex>

#include "engine/tween/Tween.h"
#include "games/buttons/ZuvurAruroz/Bullet.h"
#include "games/buttons/ZuvurAruroz/GameManager.h"
#include "games/buttons/ZuvurAruroz/PlayerController.h"
#include "games/buttons/ZuvurAruroz/PlayerMovementController.h"
#include "games/buttons/ZuvurAruroz/SoundController.h"
#include "games/buttons/ZuvurAruroz/SpawnPosition.h"

namespace kb::ZuvurAruroz {
namespace {

// The slot's number is the first run of digits in its object's name.
std::optional<int> SlotNumberIn(const std::string& name) {
    // A name such as Ship12b3 gives 12; one without digits gives nothing.
    static const std::regex kDigits("\\d+");
    std::smatch found;
    if (!std::regex_search(name, found, kDigits)) return std::nullopt;
    return std::stoi(found.str());
}

}  // namespace

void PlayerPhysicsController::OnStart() {
    ResetVariables();
    // Taken here and not in ResetVariables, which RespawnRoutine calls again: there it would pick
    // up the heading the ship died with.
    StartRot = transform().Rotation();
}

void PlayerPhysicsController::ResetVariables() {
    playerController = object().Get<PlayerController>();
    body = object().Get<RigidBody>();
    col = object().Get<BoxCollider>();
    if (object().ChildCount() > 0) meshBody = object().Child(0);
}

void PlayerPhysicsController::OnCollisionEnter(const Collision& collision) {
    if (!collision.object) return;
    Object& other = *collision.object;
    // The owner check spares a ship from its own shots, which it does not destroy either.
    if (const Ref<Bullet> bullet = other.Get<Bullet>(); bullet && bullet->Owner.Get() != &transform()) {
        SoundController::Instance()->PlayOnce(Clips::hit, 0.25f);
        GetHit();
        other.Destroy();
    }
    if (other.Has<PlayerController>()) {
        if (clashSmoke) {
            clashSmoke->transform().SetPosition(collision.Point());
            clashSmoke->Play();
        }
        SoundController::Instance()->PlayOnce(Clips::bell, 0.25f);
        // Back along the ship's own heading, whichever side was struck.
        body->AddForce(-transform().Forward() * backForce, ForceMode::Impulse);
    }
}

void PlayerPhysicsController::GetHit() {
    body->Stop();
    // Set before the routine starts, which reads it to count the life.
    gotHit = true;
    playerController->SetStatusTo(PlayerStatus::Die);
    StartRoutine(ExplodeItself());
    body->isKinematic = false;
}

Routine PlayerPhysicsController::ExplodeItself() {
    Object& explosion = scene().Instantiate(ExplosionPref, transform().Position());
    SoundController::Instance()->PlayOnce(Clips::explosion);
    PlayOrStopFX(true, explosion);
    tween::Scale(transform(), 0.0f, 0.25f);
    if (const Ref<PlayerMovementController> drive = playerController->pMovement; drive && drive->thrusterParent) {
        drive->thrusterParent->SetActive(false);
    }
    co_await Seconds(0.25f);

    PlayOrStopFX(false, explosion);
    const std::optional<int> slot = SlotNumberIn(object().name);
    if (!slot) co_return;
    // Two bullets 0.1 s apart start two routines; the first to get here clears gotHit, so the
    // second counts no further life.
    if (gotHit) {
        GameManager::Instance()->SetScore(*slot);
        gotHit = false;
    }
    co_await Seconds(0.25f);

    tween::Scale(transform(), 1.0f, 0.25f);
    explosion.Destroy();
    GameManager::Instance()->ActivatePlayerByNr(*slot);
}

Routine PlayerPhysicsController::RespawnRoutine() {
    tween::Scale(transform(), 0.0f, 0.25f);
    co_await Seconds(0.25f);

    ResetVariables();
    const Ref<PlayerMovementController> drive = playerController->pMovement;
    if (drive && drive->thrusterParent) drive->thrusterParent->SetActive(true);
    // No wait follows, so the jump to the spawn point happens while the ship is still shrunk to
    // nothing.
    tween::Scale(transform(), 1.0f, 0.25f);
    transform().SetRotation(StartRot);
    if (playerController->spawnPosition)
        transform().SetPosition(playerController->spawnPosition->transform().Position());
    playerController->SetStatusTo(PlayerStatus::Start);
    body->Stop();
    if (meshBody) meshBody->SetActive(true);
    if (col) col->SetEnabled(true);
}

}  // namespace kb::ZuvurAruroz
