/*
 * Carries a tank through a hit, the explosion and the respawn, and pushes it back from bumps.
 * GetHit takes the life at once and starts ExplosionRoutine, which marks the health icon after
 * 0.35 s and asks GameManager for a respawn after 0.6 s. RespawnRoutine then moves the tank while
 * it is scaled to 0, blinks it and sets it to Play 0.85 s after it began.
 */
#include "games/buttons/TankPixel/PlayerPhysicsController.h"

#include "core/Wall.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "games/buttons/TankPixel/GameManager.h"
#include "games/buttons/TankPixel/PlayerController.h"
#include "games/buttons/TankPixel/SoundController.h"

namespace kb::TankPixel {

void PlayerPhysicsController::OnStart() {
    // Looked up again because AddTanks adds the collider and the visible tank after this component
    // exists.
    LookUpParts();
    StartRot = transform().Rotation();
}

void PlayerPhysicsController::LookUpParts() {
    body = object().Get<RigidBody>();
    if (object().ChildCount() > 0) meshBody = object().Child(0);
    col = object().Get<BoxCollider>();
    playerController = object().Get<PlayerController>();
}

void PlayerPhysicsController::GetHit(bool /*didShotHimself*/) {
    if (playerController->lifeCount <= 0) return;
    // Dying clears every shell; a last life lost then takes the tank out, and it stays out.
    playerController->SetStatusTo(PlayerStatus::Die);
    playerController->DecreaseLife();
    body->Stop();
    // Lets ExplosionRoutine mark one icon for this hit; the routine clears it after use.
    gotHit = true;
    StartRoutine(ExplosionRoutine());
    body->isKinematic = false;
    playerController->ToggleTrails(false);
}

Routine PlayerPhysicsController::ExplosionRoutine() {
    Object& explosion = scene().Instantiate(ExplosionPref, transform().Position());
    SoundController::Instance()->PlayOnce(Clips::explosion, 0.65f);
    PlayParticles(explosion);
    tween::Scale(transform(), 0.0f, 0.25f);
    co_await Seconds(0.35f);

    SoundController::Instance()->PlayOnce(Clips::point, 0.3f);
    PlayParticles(explosion, false);
    if (gotHit) {
        GameManager::Instance()->SetScore(playerController->index + 1);
        gotHit = false;
    }
    co_await Seconds(0.25f);

    tween::Scale(transform(), 1.0f, 0.25f);
    explosion.Destroy();
    GameManager::Instance()->ActivatePlayerByNr(playerController->index + 1);
}

Routine PlayerPhysicsController::RespawnRoutine() {
    tween::Scale(transform(), 0.0f, 0.25f);
    co_await Seconds(0.25f);

    LookUpParts();
    // The points alternate: the first respawn uses SpawnPosition, the next SpawnPosition2, the
    // third SpawnPosition again.
    const Ref<Object> spawn = SpawnOther ? SpawnPosition2 : SpawnPosition;
    SpawnOther = !SpawnOther;
    if (spawn) transform().SetPosition(spawn->Position());
    tween::Scale(transform(), 1.0f, 0.25f);
    transform().SetRotation(StartRot);
    meshBody->SetActive(true);
    co_await Seconds(0.1f);

    for (int blink = 0; blink < 3; ++blink) {
        meshBody->SetActive(false);
        co_await Seconds(0.1f);
        meshBody->SetActive(true);
        // No wait after the last blink: the tank is already visible, and play resumes at once.
        if (blink < 2) co_await Seconds(0.1f);
    }

    playerController->SetStatusTo(PlayerStatus::Play);
    body->Stop();
    body->isKinematic = false;
    meshBody->SetActive(true);
    col->SetEnabled(true);
}

void PlayerPhysicsController::OnCollisionEnter(const Collision& collision) {
    if (!collision.object) return;
    Object& other = *collision.object;
    if (const Ref<PlayerPhysicsController> tank = other.Get<PlayerPhysicsController>()) {
        // Each push runs against the tank's own facing, not away from the contact. With backForce
        // 20 the impulses are 2 for this tank, 5 for the other and 10 at a wall.
        body->AddForce(transform().Forward() * (-0.1f * backForce), ForceMode::Impulse);
        tank->body->AddForce(tank->transform().Forward() * (-0.25f * backForce), ForceMode::Impulse);
        if (MetalPoof) StartRoutine(ShowPoof());
    } else if (other.Has<Wall>()) {
        body->AddForce(transform().Forward() * (-0.5f * backForce), ForceMode::Impulse);
    }
}

Routine PlayerPhysicsController::ShowPoof() {
    MetalPoof->SetActive(true);
    co_await Seconds(0.5f);
    MetalPoof->SetActive(false);
}

}  // namespace kb::TankPixel
