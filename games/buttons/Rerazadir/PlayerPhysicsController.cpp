/*
 * Carries a helicopter from contact to return. Touching a "Limit" starts Explode, which hides and
 * shrinks it and, unless it has been eliminated, ends in Respawn; a touch between two helicopters
 * marks the lower one as hit, which makes the movement controller let it sink. Respawn sets the
 * status to Start, and playerStateChanged answers that event by freezing the body for the wait,
 * then frees it on Play. The flags isExploded and gotHit last from the contact until Respawn
 * clears them.
 */
#include "games/buttons/Rerazadir/PlayerPhysicsController.h"

#include "engine/physics/RigidBody.h"
#include "games/buttons/Rerazadir/PlayerController.h"
#include "games/buttons/Rerazadir/PlayerMovementController.h"
#include "games/buttons/Rerazadir/SoundController.h"

namespace kb::Rerazadir {
namespace {

std::vector<Ref<ParticleSystem>> SystemsUnder(const Ref<Object>& root) {
    // Without a root the list is empty, and playing or stopping it does nothing.
    return root ? root->GetAllInChildren<ParticleSystem>(true) : std::vector<Ref<ParticleSystem>>{};
}

void Play(const std::vector<Ref<ParticleSystem>>& systems, bool play) {
    for (const Ref<ParticleSystem>& system : systems) play ? system->Play() : system->Stop();
}

}  // namespace

void PlayerPhysicsController::OnStart() {
    LookUpParts();
    startRot = transform().Rotation();
    explosion_ = SystemsUnder(ExplosionGo);
    smallExplosion_ = SystemsUnder(ExplosionGoSmall);
}

// Half a unit up and back down, in a second each way, until it flies.
void PlayerPhysicsController::Bob(bool on) {
    // The old bob goes first, so a second Start cannot leave two sequences moving the same
    // transform.
    idleSequence.Kill();
    if (!on) return;
    Sequence bob;
    bob.Append(tween::MoveBy(transform(), kUp * 0.5f, 1));
    idleSequence = bob.SetLoops(kForever, LoopType::Yoyo);
}

void PlayerPhysicsController::OnEnable() {
    Listen(PlayerController::onPlayerStateChanged, &PlayerPhysicsController::playerStateChanged);
}

void PlayerPhysicsController::LookUpParts() {
    playerController = object().Get<PlayerController>();
    body = object().Get<RigidBody>();
    if (!meshBody && object().ChildCount() > 0) meshBody = object().Child(0);
}

void PlayerPhysicsController::playerStateChanged(PlayerStatus state, Ref<Object> tr) {
    // The event is shared by all helicopters, so each one hears the others' changes and must drop
    // them.
    if (tr.Get() != &object()) return;
    if (state == PlayerStatus::Start) {
        // While it waits, only the bob may move it, so physics is shut out entirely.
        body->isKinematic = true;
        body->frozenPosition = kAllAxes;
        body->frozenRotation = kAllAxes;
        Bob(true);
        TailSmoke->Stop();
    } else if (state == PlayerStatus::Play) {
        body->isKinematic = false;
        // In flight it moves in x and y and may tilt about z alone, which keeps it in the plane of
        // play.
        body->frozenPosition = {.z = true};
        body->frozenRotation = {.x = true, .y = true};
        Bob(false);
        TailSmoke->Play();
    }
}

void PlayerPhysicsController::OnCollisionEnter(const Collision& collision) {
    // Waiting, exploding and eliminated helicopters ignore contacts.
    if (!collision.object || !playerController->IsStatusEqualsTo(PlayerStatus::Play)) return;
    Object& other = *collision.object;
    if (other.tag == "Limit") {
        SetExplode(*playerController);
        onExplode.Raise(object());
    } else if (other.tag == "Player") {
        SoundController::Instance()->PlayOnce(Clips::hit, 0.01f);
        const Ref<PlayerPhysicsController> them = other.Get<PlayerPhysicsController>();
        // At equal heights the comparison fails, and this helicopter takes the hit.
        if (transform().Position().y > other.Position().y) {
            if (them) them->GetHit();
        } else {
            GetHit();
        }
    }
}

void PlayerPhysicsController::GetHit() {
    // Set before SmallExplode starts, which shows the fall smoke only for a helicopter that is
    // hit.
    gotHit = true;
    SoundController::Instance()->PlayOnce(Clips::falling, 0.05f);
    onExplode.Raise(object());
    playerController->SetStatusTo(PlayerStatus::Play);
    StartRoutine(SmallExplode());
    body->isKinematic = false;
}

Routine PlayerPhysicsController::SmallExplode() {
    SoundController::Instance()->PlayOnce(Clips::hit, 0.01f);
    if (gotHit && FallSmokePref) FallSmokePref->SetActive(true);
    Play(smallExplosion_, true);
    co_await Seconds(0.5f);
    Play(smallExplosion_, false);
    // The smoke lasts 0.5 + 2.5 = 3 seconds, unless Respawn switches it off sooner.
    co_await Seconds(2.5f);
    if (FallSmokePref) FallSmokePref->SetActive(false);
}

void PlayerPhysicsController::SetExplode(PlayerController& player) {
    StartRoutine(Explode());
    // isExploded stays true until Respawn, so further calls before then replay the blast but cost
    // no second life.
    if (isExploded) return;
    player.SetScore();
    isExploded = true;
}

Routine PlayerPhysicsController::Explode() {
    SoundController::Instance()->PlayOnce(Clips::explosion, 0.2f);
    if (partical) partical->SetActive(false);
    // The colliders go off before the first wait, so the wreck touches nothing while the blast
    // plays.
    SetBoxColliders(false);
    Play(explosion_, true);
    co_await Seconds(0.1f);

    meshBody->SetActive(false);
    // An elimination in the meantime stands for the rest of the match.
    if (!playerController->IsStatusEqualsTo(PlayerStatus::Eliminated)) playerController->SetStatusTo(PlayerStatus::Die);
    body->useGravity = false;
    co_await Seconds(0.25f);

    Play(explosion_, false);
    // Shrinking takes 0.5 seconds and fits within the 1 second wait below. From blast to return it
    // is 0.1 + 0.25 + 1 = 1.35 seconds.
    tween::Scale(transform(), 0.0f, 0.5f);
    co_await Seconds(1);

    // Asked again because an elimination may also come during the waits.
    if (!playerController->IsStatusEqualsTo(PlayerStatus::Eliminated)) Respawn();
}

void PlayerPhysicsController::Respawn() {
    if (partical) partical->SetActive(true);
    LookUpParts();
    body->isKinematic = false;
    if (FallSmokePref) FallSmokePref->SetActive(false);
    // The place comes before the Start status: that status begins the bob, which moves relative to
    // where the helicopter is.
    transform().SetPosition(SpawnPos->Position());
    transform().SetRotation(startRot);
    playerController->SetStatusTo(PlayerStatus::Start);
    body->Stop();
    meshBody->SetActive(true);
    PlayerMovementController& movement = *playerController->pMovement;
    // Back to waiting: no sideways speed and no held button, so it takes a new press to fly.
    movement.isEngineWorks = 0;
    movement.value = -1;
    movement.performed = false;
    StartRoutine(Blink());
    isExploded = false;
    gotHit = false;
    // Undoes the shrinking to 0 at the end of Explode.
    tween::Scale(transform(), 1.0f, 0.1f);
}

// For that second nothing can touch it.
Routine PlayerPhysicsController::Blink() {
    SetBoxColliders(false);
    // Five rounds of 0.1 hidden and 0.1 shown make the 1 second. Each round ends with the body
    // shown, so the blinking never finishes on a hidden helicopter.
    for (int blink = 0; blink < 5; ++blink) {
        meshBody->SetActive(false);
        co_await Seconds(0.1f);
        meshBody->SetActive(true);
        co_await Seconds(0.1f);
    }
    SetBoxColliders(true);
}

void PlayerPhysicsController::SetBoxColliders(bool enabled) {
    for (const Ref<BoxCollider>& box : object().GetAllInChildren<BoxCollider>(true)) box->SetEnabled(enabled);
}

}  // namespace kb::Rerazadir
