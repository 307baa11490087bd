/*
 * Notices when a car leaves the roof, runs its fall and return as timed routines, and turns
 * contacts into pushes. During Play each physics step looks for the roof under both ends; a miss
 * starts FallDown, which takes a life and ends in either elimination or RespawnRoutine. isFalling
 * keeps a second fall from starting meanwhile. Contacts between cars go through GetHit, and
 * moveActive, set by the movement's event, decides which car pushes which. A brick that is touched
 * handles its own flight.
 */
#include "games/buttons/ZarIzova/PlayerPhysicsController.h"

#include "core/GameSettings.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "games/buttons/ZarIzova/GameManager.h"
#include "games/buttons/ZarIzova/PlayerController.h"
#include "games/buttons/ZarIzova/PlayerMovementController.h"
#include "games/buttons/ZarIzova/Props.h"
#include "games/buttons/ZarIzova/SoundController.h"

namespace kb::ZarIzova {
namespace {

constexpr float kRoofRay = 5;

GameManager& Manager() {
    return *GameManager::Instance();
}

SoundController& Sounds() {
    return *SoundController::Instance();
}

// Upright, and held to the roof's height.
void HoldOnRoof(RigidBody& body) {
    // Reverses FallDown's free axes, gravity and mass of 20. Turning about y stays free, because
    // the spin needs it.
    body.frozenPosition = {.y = true};
    body.frozenRotation = {.x = true, .z = true};
    body.useGravity = false;
    body.mass = 1;
}

}  // namespace

void PlayerPhysicsController::LookUpParts() {
    // Child 0 has to be the visible car. Respawning runs this again before it touches these parts.
    playerController = object().Get<PlayerController>();
    body = object().Get<RigidBody>();
    meshBody = object().Child(0);
    col = object().Get<BoxCollider>();
}

void PlayerPhysicsController::OnEnable() {
    Listen(PlayerMovementController::onMovementPressed, &PlayerPhysicsController::MovePressed);
}

void PlayerPhysicsController::OnStart() {
    SpawnPosition = transform().Position();
    StartRot = transform().Rotation();
    LookUpParts();
}

void PlayerPhysicsController::MovePressed(bool isActive, const std::string& name) {
    // A car switched on in this frame has not looked up its parts yet; it cannot be the one named.
    if (!playerController || name != playerController->pMovement->ClassName()) return;
    moveActive = isActive;
    PlayParticles(object(), isActive);
}

bool PlayerPhysicsController::FindsRoof(const Object& end) const {
    // The ray follows the car's own down direction, and the mask keeps objects on other layers
    // from counting as roof.
    return physics::Raycast({end.Position(), -transform().Up()}, kRoofRay, MaskOf(kRoofLayer)).has_value();
}

void PlayerPhysicsController::OnPhysicsStep() {
    if (!Manager().IsStatusEqualsTo(GameStatus::Play)) return body->Stop();

    isFTouching = FindsRoof(*CarFront);
    isBTouching = FindsRoof(*CarBack);
    isTouchingTheGround = isFTouching && isBTouching;
    // The touch flags are refreshed before this exit, so DecreaseVel finds them current during a
    // fall too.
    if (!playerController->IsStatusEqualsTo(PlayerStatus::Play) || isFalling) return;
    if (!isFTouching && isBTouching) {
        StartRoutine(FallDown(CarFront));
    } else if (isFTouching && !isBTouching) {
        StartRoutine(FallDown(CarBack));
    } else if (!isFTouching && !isBTouching) {
        StartRoutine(FallDown(object()));
    }
}

Routine PlayerPhysicsController::FallDown(Ref<Object> pos) {
    log::Info("{}", pos->name);
    if (Manager().AreAllPlayerEliminated()) {
        // The winner has driven off a decided match's roof: everything stands still until the end.
        log::Info("AllPlayersEliminated");
        Manager().SetStatusTo(GameStatus::Respawn);
        playerController->SetStatusTo(PlayerStatus::Start);
        co_return;
    }

    PlayerMovementController& movement = *playerController->pMovement;
    movement.oldu = true;
    playerController->DecreaseLife();
    movement.StopMovementAndRotation();
    playerController->audio->SetEnabled(false);
    body->frozenPosition = {};
    body->frozenRotation = {};
    body->useGravity = true;
    body->isKinematic = false;
    isFalling = true;
    body->mass = 20;

    // With one end still on the roof, the car tips over the edge first.
    if (pos != Ref<Object>(object())) co_await Seconds(0.1f);
    // One draw serves the three axes, so the torque keeps its diagonal and varies in strength
    // alone.
    const auto r = static_cast<float>(random::Int(5000, 10000));
    body->AddTorque({r, r, r}, ForceMode::Impulse);

    co_await Seconds(0.15f);
    // Counted from the torque, the body vanishes at 0.15 s, returns with the blast at 0.3,
    // vanishes at 0.45 and returns at 0.6.
    meshBody->SetActive(false);
    co_await Seconds(0.15f);
    log::Info("Oluşturdu");
    bomba = scene().Instantiate(ExplosionBomb, transform().Position());
    anases->PlayOneShot(patlamasesi, GameSettings::Instance()->mainGameVolume / 5);
    meshBody->SetActive(true);
    co_await Seconds(0.15f);
    meshBody->SetActive(false);
    co_await Seconds(0.15f);
    meshBody->SetActive(true);
    co_await Seconds(1.0f);

    if (bomba) bomba->Destroy();
    // Held still here, so the car drops no further while it waits to return or stays out.
    body->isKinematic = true;
    movement.resetCar();
    if (playerController->lifeCount <= 0) {
        // oldu and isFalling stay true on this path, so an eliminated car neither drives nor
        // starts another fall.
        Manager().EliminateThePlayer(playerController);
    } else {
        movement.oldu = false;
        Respawn();
    }
}

Routine PlayerPhysicsController::RespawnRoutine() {
    LookUpParts();
    object().SetActive(true);
    Tires->SetActive(true);
    // At scale 0 the car is out of sight where it fell; after the wait it is moved and grows back
    // in 0.2 s.
    transform().SetLocalScale(0);
    playerController->audio->SetEnabled(true);
    playerController->pMovement->ResetContextAndMovement();
    co_await Seconds(0.25f);

    tween::Scale(transform(), 1.0f, 0.2f);
    transform().SetPosition(SpawnPosition);
    transform().SetRotation(StartRot);
    body->Stop();
    meshBody->SetActive(true);
    col->SetEnabled(true);
    HoldOnRoof(*body);
    // Cleared once the car is back at its spawn point: earlier, the next step could miss the roof
    // and take another life.
    isFalling = false;
    playerController->SetStatusTo(PlayerStatus::Play);
    // A paused match stays paused: it takes Play when it resumes.
    Manager().SetStatusWhenDue(GameStatus::Play);
    body->isKinematic = false;
}

void PlayerPhysicsController::GetHit(Vec3 direction, float forceFactor) {
    // The direction counts, not the distance: with backForce 20, a factor of 0.5 gives an impulse
    // of 10 and 0.1 gives 2.
    body->AddForce(Normalized(direction) * (backForce * forceFactor), ForceMode::Impulse);
    gotHit = true;
}

Routine PlayerPhysicsController::DecreaseVel(float time) {
    // A car past the edge is not braked, so a push can carry it off the roof.
    if (!isTouchingTheGround || !isFTouching || !isBTouching || isFalling) co_return;
    // In single precision 0.5 less five steps of 0.1 is still a hair above 0, so the speed is cut six times.
    float counter = time;
    while (counter > 0) {
        co_await Seconds(step);
        // Each cut leaves a tenth: a speed of 10 falls to 1, then to 0.1.
        body->SetVelocity(body->Velocity() * 0.1f);
        counter -= step;
    }
    gotHit = false;
}

Routine PlayerPhysicsController::CrashFxRoutine(Vec3 point) {
    crashFX->object().SetActive(true);
    crashFX->transform().SetPosition(point);
    crashFX->Play();
    co_await Seconds(0.75f);
    crashFX->Stop();
    co_await Seconds(crashFX->duration);
    crashFX->object().SetActive(false);
}

void PlayerPhysicsController::OnCollisionEnter(const Collision& collision) {
    if (const Ref<PlayerController> other = collision.object->Get<PlayerController>()) {
        MeetCar(collision, *other);
    } else if (const Ref<Brick> brick = collision.object->Get<Brick>()) {
        brick->KnockUp();
    }
}

void PlayerPhysicsController::MeetCar(const Collision& collision, PlayerController& other) {
    Sounds().PlayOnceRandomPitch(Clips::carhit, 0.05f);
    StartRoutine(CrashFxRoutine(collision.Point()));

    PlayerPhysicsController& them = *other.pPhysics;
    if (moveActive && them.moveActive) {
        // Head on: both fly apart, and neither slows down by itself.
        them.GetHit(other.transform().Position() - transform().Position(), 0.5f);
        return;
    }
    const Transform& theirs = collision.collider->transform();
    for (std::size_t i = 0; i < collision.contacts.size(); ++i) {
        const Vec3 d = theirs.Position() - collision.ownCollider->transform().Position() - theirs.Forward();
        // One push for each contact point: with four points, a driving car pushes a standing one
        // four times with 10.
        GetHit(d, 0.1f);
        if (moveActive) them.GetHit(d, 0.5f);
    }
    if (gotHit && playerController->IsStatusEqualsTo(PlayerStatus::Play)) {
        StartRoutine(DecreaseVel(hitForceDecreaseTime));
    }
}

void PlayerPhysicsController::OnCollisionStay(const Collision& collision) {
    const Ref<PlayerController> other = collision.object->Get<PlayerController>();
    if (!other || !moveActive || other->pPhysics->moveActive) return;
    for (std::size_t i = 0; i < collision.contacts.size(); ++i) {
        // Repeats in each stay callback, at 20 * 0.35 = 7 per contact, so a driving car shoves a
        // standing one along.
        other->pPhysics->GetHit(
            collision.collider->transform().Position() - collision.ownCollider->transform().Position(), 0.35f);
    }
}

void PlayerPhysicsController::OnTriggerEnter(Collider& other) {
    if (const Ref<Brick> brick = other.BodyObject().Get<Brick>()) brick->KnockAway(other, transform().Position());
}

}  // namespace kb::ZarIzova
