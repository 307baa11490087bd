/*
 * Turns a character's contacts into knock-outs by a car and a win at the bus. OnCollisionEnter and
 * OnTriggerEnter act only while the player's status is Play; they change that status and start a
 * routine that tweens the character, the camera and the bus through timed steps. The bus and the
 * manager are common to the characters, so RespawnRoutine asks whether the match is decided before
 * it touches the bus.
 */
#include "games/arena/RuzivIvezad/PlayerPhysicsController.h"

#include "engine/render/Camera.h"
#include "games/arena/RuzivIvezad/Bus.h"
#include "games/arena/RuzivIvezad/Car.h"
#include "games/arena/RuzivIvezad/GameManager.h"
#include "games/arena/RuzivIvezad/PlayerController.h"
#include "games/arena/RuzivIvezad/PlayerMovementController.h"
#include "games/arena/RuzivIvezad/SoundController.h"

namespace kb::RuzivIvezad {
namespace {

SoundController& Sounds() {
    return *SoundController::Instance();
}

GameManager& Manager() {
    return *GameManager::Instance();
}

}  // namespace

void PlayerPhysicsController::OnStart() {
    cam = Camera::Main()->object();
    body = object().Get<RigidBody>();
    // RespawnRoutine goes back to these two copies, while RespawnWithoutWait reads the start point
    // afresh.
    spawnPosition = spawnObject->Position();
    spawnRotation = transform().Rotation();
    playerController = object().Get<PlayerController>();
    bus = scene().Find<Bus>();
    busStartPosition = busStartPositionObject->Position();
}

void PlayerPhysicsController::ListenForHits(Animator& animator, std::vector<Subscription>& subscriptions) {
    subscriptions.push_back(arena::RaiseFlagOn(onCarHit, animator, "isDead"));
}

// Leaves the player's own status as it is, where RespawnRoutine sets it to Play.
void PlayerPhysicsController::RespawnWithoutWait() {
    tween::Scale(transform(), 0.0f, 0);
    tween::MoveY(transform(), spawnObject->Position().y, 1);
    tween::Scale(transform(), 1.0f, 0.2f);
    transform().SetPosition(spawnObject->Position());
    transform().SetRotation(spawnObject->Rotation());
    if (!bus) bus = scene().Find<Bus>();
    BringTheBus(busStartPositionObject->Position());
    bus->CloseTireSmoke();
    if (crashFX) crashFX->Stop();
    Manager().SetStatusWhenDue(GameStatus::Play);
}

void PlayerPhysicsController::BringTheBus(Vec3 to) {
    tween::Move(bus->transform(), to, 0.5f);
}

bool PlayerPhysicsController::IsInPlay() const {
    return playerController->IsStatusEqualsTo(PlayerStatus::Play);
}

void PlayerPhysicsController::OnCollisionEnter(const Collision& collision) {
    if (!IsInPlay()) return;
    if (const Ref<Car> car = collision.object->Get<Car>()) {
        DeathRoutine(*car, collision);
        StartRoutine(RespawnRoutine());
    }
}

// Runs to its end inside the collision callback, so the status has left Play before another
// contact is handled.
void PlayerPhysicsController::DeathRoutine(Car& car, const Collision& other) {
    Sounds().PlayOnce(Clips::carhit);
    playerController->SetStatusTo(PlayerStatus::Die);
    const Vec3 at = transform().Position();
    // One unit from the character towards the contact: standing at z = 0 and hit at z = 3, it
    // bursts at z = 1.
    crashFX->transform().SetPosition(at + Normalized(other.Point() - at));
    crashFX->Play();
    car.Crashed();
    const Vec3 towardsCar = car.transform().Position() - at;
    // With the height left out, the character turns without tipping over.
    transform().LookAlong({towardsCar.x, 0, towardsCar.z});
    tween::MoveY(transform(), spawnPosition.y + kLift, 0.1f);
    onCarHit.Raise(object().name);
    // Contacts do not move a kinematic body, so the lift above is left to the tween.
    body->isKinematic = true;
}

// Once the match has been won, the character comes back but the match does not, and the bus stays where it went.
Routine PlayerPhysicsController::RespawnRoutine() {
    co_await Seconds(1);
    deathCloudPFX->transform().SetPosition(deathPFXFollowTarget->Position());
    deathCloudPFX->Play();
    Sounds().PlayOnce(Clips::poof);
    co_await Seconds(0.15f);
    tween::Scale(transform(), 0.0f, 0.05f);
    // Shrunk to nothing, it waits here; it is back 1.65 s after the hit (1 + 0.15 + 0.5).
    co_await Seconds(0.5f);

    playerController->anim->SetBool("isDead", false);
    tween::MoveY(transform(), spawnPosition.y, 1);
    tween::Scale(transform(), 1.0f, 0.2f);
    transform().SetPosition(spawnPosition);
    transform().SetRotation(spawnRotation);
    // A decided match has WinRoutine driving this same bus, and a tween from here would pull
    // against it.
    const bool decided = Manager().IsDecided();
    if (!decided) {
        BringTheBus(busStartPosition);
        bus->OpenArrow();
    }
    playerController->SetStatusTo(PlayerStatus::Play);
    Manager().SetStatusWhenDue(GameStatus::Play);
}

void PlayerPhysicsController::OnTriggerEnter(Collider& other) {
    if (!IsInPlay()) return;
    const Ref<Bus> reached = other.object().Get<Bus>();
    // The manager is asked only once a bus has been found; a character it turns down gets no win
    // sequence.
    if (!reached || !Manager().DecideWinner(playerController)) return;
    StartRoutine(WinRoutine(reached->BusDoorObje, reached->object()));
    reached->BusDoorOpen();
}

// The door closes 3.5 s after the win and onGameOver follows at 4.75 s. Later steps start before
// earlier tweens end, so changing one wait shifts the overlap of all that follow.
Routine PlayerPhysicsController::WinRoutine(Ref<Object> door, Ref<Object> buss) {
    for (const Ref<PlayerController>& other : Manager().Players) {
        if (other != playerController) other->PlayRandomLoseClip();
    }
    playerController->SetStatusTo(PlayerStatus::Win);
    Manager().SetStatusTo(GameStatus::End);
    defCamPosition = cam->Position();
    // Halfway between camera and winner: from a height of 40 above a winner at 0, it comes down to
    // 20.
    tween::Move(*cam, (defCamPosition + transform().Position()) * 0.5f, 0.5f);
    tween::Rotate(transform(), transform().Euler() + Vec3{0, 180, 0}, 0.5f);
    playerController->PlayWinAnim();
    Sounds().PlayOnce(Clips::victory, 0.4f);
    co_await Seconds(2);
    co_await Seconds(1);

    playerController->StopWinAnim();
    const Vec3 doorway = door->Position();
    tween::LookAt(transform(), {doorway.x, transform().Position().y, doorway.z}, 0.1f);
    tween::Move(*cam, defCamPosition, 0.5f);
    co_await Seconds(0.5f);

    tween::Move(transform(), door->Position(), 1);
    playerController->pMovement->WalkTowards(door->Position());
    // Gone after half of the one-second move, so it vanishes on the way to the door.
    tween::Scale(transform(), 0.0f, 0.5f);
    Bus& theBus = *buss->Get<Bus>();
    theBus.BusDoorClose();
    co_await Seconds(0.5f);

    theBus.OpenTireSmoke();
    tween::Move(*buss, door->Position() - door->Forward() * 7.0f, 0.5f).SetEase(Ease::InOutSine);
    co_await Seconds(0.25f);

    tween::ShakePosition(*buss, 0.5f, {.strength = Vec3(0.5f), .vibrato = 10, .randomness = 90, .fadeOut = true});
    co_await Seconds(0.25f);

    tween::Move(*buss, door->Position() + door->Forward() * 50.0f, 1);
    co_await Seconds(0.25f);

    // Also takes the winner's status from Win to Die, before the listeners of onGameOver hear of
    // it.
    playerController->pMovement->StopMovement();
    Manager().onGameOver.Raise(playerController);
}

}  // namespace kb::RuzivIvezad
