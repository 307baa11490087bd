/*
 * Turns holding the joystick into a growing ball and letting go into a throw, and settles what a
 * ball does to the character that it strikes. ballCreated is the ball in the hands: MakeBall sets
 * it and Throw clears it. A ball hurts once its isReleased is set, which can happen before it is
 * thrown. A hit either costs a life or starts DeathRoutine, which ends by passing the player to
 * GameManager.
 */
#include "games/arena/VovuRerod/PlayerPhysicsController.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "games/arena/VovuRerod/GameManager.h"
#include "games/arena/VovuRerod/PlayerController.h"
#include "games/arena/VovuRerod/PlayerMovementController.h"
#include "games/arena/VovuRerod/SnowBall.h"
#include "games/arena/VovuRerod/SoundController.h"

namespace kb::VovuRerod {
namespace {

SoundController& Sounds() {
    return *SoundController::Instance();
}

// The colour of the snow of a ball that has caught fire: thin, so that the glow inside shows through.
constexpr Color kMeltingSnow = Rgb(253, 159, 137, 32);

}  // namespace

void PlayerPhysicsController::OnStart() {
    arena::PlayerPhysicsController<Game>::OnStart();
    joystick = playerController->pMovement->Joystick;
    ballCreated = {};
    ballGrowTimeCounter = ballGrowTimeConstant;
    BallParent->SetPosition(BallParentStartPos->Position());
}

// Three hits match the three hearts, and clearing the flag lets the death cloud play again in the
// new life.
void PlayerPhysicsController::RespawnWithoutWait() {
    HitCount = 3;
    isDeathPFXPlayed = false;
    arena::PlayerPhysicsController<Game>::RespawnWithoutWait();
}

void PlayerPhysicsController::ListenForHits(Animator& animator, std::vector<Subscription>& subscriptions) {
    subscriptions.push_back(arena::RaiseFlagOn(onSnowHit, animator, "isDead"));
}

bool PlayerPhysicsController::HoldsBall() const {
    return static_cast<bool>(ballCreated);
}

// The counter runs down while the stick is held, and a ball appears once it has reached
// ballCreateTime. If it started at 1 and ballCreateTime were 0.8, that would take 0.2 s. Letting
// go refills it, so each new ball needs the full wait again.
void PlayerPhysicsController::OnFrame() {
    // Has to come before the status checks, because the match stays in Play after it is won.
    if (BallAsil) return fireCharchter->SetActive(false);
    if (!GameManager::Instance()->IsStatusEqualsTo(GameStatus::Play)) return;
    if (!playerController->IsStatusEqualsTo(PlayerStatus::Play) &&
        !playerController->IsStatusEqualsTo(PlayerStatus::Carry)) {
        return;
    }
    if (!joystick->IsPointerDown()) {
        if (HoldsBall() && !isLaunched) Throw();
        ballGrowTimeCounter = ballGrowTimeConstant;
        return;
    }
    ballGrowTimeCounter -= time::Delta();
    if (ballGrowTimeCounter > ballCreateTime) return;
    if (!HoldsBall()) MakeBall();
    GrowBall();
}

void PlayerPhysicsController::Throw() {
    log::Info("sd2");
    Sounds().PlayOnce(Clips::basichit, 0.45f);
    fireballses = false;
    Sounds().PlayOnce(Clips::releaseBall, 0.1f);
    SnowBall& ball = *ballCreated;
    ball.isReleased = true;
    playerController->DeActivateRigAndSetlayerOff();
    ball.object().SetParent({}, true);
    RigidBody& flight = *ball.object().Get<RigidBody>();
    // Must precede the push, since a kinematic body ignores forces. Acceleration mode leaves the
    // mass out of it.
    flight.isKinematic = false;
    flight.AddForce(transform().Forward() * ballReleaseForce, ForceMode::Acceleration);
    isLaunched = true;
    // Empties the hands. Otherwise the next hold would go on growing the ball in flight instead of
    // making a new one.
    ballCreated = {};
}

void PlayerPhysicsController::MakeBall() {
    playerController->ActivateRigAndSetlayerOn();
    log::Info("sd1");
    ballCreated = scene().Instantiate(BallPref, BallParent).Get<SnowBall>();
    // OnCollisionEnter compares this with the player that was struck, so a ball doesn't hurt its
    // own thrower.
    ballCreated->owner = playerController;
    isLaunched = false;
}

void PlayerPhysicsController::GrowBall() {
    Transform& ball = ballCreated->transform();
    // The size is checked before it is multiplied, so the last step may pass ballMaxSize a little;
    // Clamp01 below keeps the hands from going past their end point. At half of ballMaxSize they
    // are half way there.
    if (ball.WorldScale().x <= ballMaxSize) ball.SetLocalScale(ball.LocalScale() * kGrowth);
    const float size = ball.WorldScale().x;
    const Vec3 start = BallParentStartPos->Position();
    BallParent->SetPosition(start + (BallParentEndPos->Position() - start) * Clamp01(size / ballMaxSize));
    // From this size on the ball can hurt others on touch while it is still held.
    if (size >= kHarmfulSize) ballCreated->isReleased = true;
    if (size < kFireballSize) return;
    // exchange returns the old value, so the sound plays once for a ball; Throw resets the flag.
    if (!std::exchange(fireballses, true)) Sounds().PlayOnce(Clips::virazoru, 0.7f);
    ballCreated->AltBallSnow->color = kMeltingSnow;
    ballCreated->FireEffect->SetActive(true);
}

void PlayerPhysicsController::OnCollisionEnter(const Collision& collision) {
    if (!GameManager::Instance()->IsStatusEqualsTo(GameStatus::Play)) return;
    const Ref<SnowBall> ball = collision.object->Get<SnowBall>();
    if (!ball || !ball->isReleased) return;
    // Only a player in Play takes the hit, so a second ball can't kill one who is already dying.
    if (playerController->IsStatusEqualsTo(PlayerStatus::Play) && ball->owner != playerController) {
        TakeHit(*ball, collision.Point());
    }
    // The ball that has just killed, or one that reaches a player who is dying or out already.
    if (ball && !playerController->IsStatusEqualsTo(PlayerStatus::Play)) ball->object().Destroy();
}

// A fireball kills at once. Plain hits take the count from 3 to 2 and then 1, which are survived
// with a puff; the third reaches 0 and falls through to the death below.
void PlayerPhysicsController::TakeHit(SnowBall& ball, Vec3 contact) {
    if (ball.IsFireball()) {
        fireCharchter->SetActive(true);
        HitCount = 0;
    } else {
        fireCharchter->SetActive(false);
        --HitCount;
        if (HitCount > 0) {
            poofFX->transform().SetPosition(contact);
            poofFX->Play();
            Sounds().PlayOnce(Clips::gasExplode, 0.05f);
            GetHitAndStun(contact);
            ball.object().Destroy();
            return;
        }
    }
    // Set here as well as in the routine, so that OnCollisionEnter finds the player out of Play as
    // soon as this returns.
    playerController->SetStatusTo(PlayerStatus::Die);
    crashFX->transform().SetPosition(transform().Position() + TowardsContact(contact));
    crashFX->Play();
    const Vec3 towardsBall = ball.transform().Position() - transform().Position();
    // A ball straight above or below leaves no horizontal direction to face, so the player keeps
    // its heading.
    if (Flat(towardsBall) != kZero) transform().LookAlong(Flat(towardsBall));
    tween::MoveY(transform(), spawnPosition.y + 2.5f, 0.1f);
    StartRoutine(DeathRoutine());
    ball.ExplodeIt(contact);
}

void PlayerPhysicsController::GetHitAndStun(Vec3 contact) {
    Sounds().PlayOnce(Clips::snowHit, 0.55f);
    crashFX->transform().SetPosition(transform().Position() + TowardsContact(contact));
    crashFX->Play();
    playerController->CloseLiveCountBar(HitCount);
    playerController->StartRoutine(playerController->DamageFlash());
}

// One unit long at most, which puts the crash effect one unit from the player's position however
// far the contact is. A contact exactly at that position can't be normalised and gives zero.
Vec3 PlayerPhysicsController::TowardsContact(Vec3 contact) const {
    const Vec3 towards = contact - transform().Position();
    return towards == kZero ? kZero : Normalized(towards);
}

// A ball still in the hands goes first. The cloud follows after 0.5 s and the elimination after 1
// s; GameManager then takes another 0.25 s before it switches the slot off.
Routine PlayerPhysicsController::DeathRoutine() {
    if (HoldsBall()) ballCreated->object().Destroy();
    Sounds().PlayOnce(Clips::snowHit, 0.55f);
    playerController->SetStatusTo(PlayerStatus::Die);
    onSnowHit.Raise(playerController);
    co_await Seconds(0.5f);
    PlayDeathPFX();
    co_await Seconds(0.5f);
    t = tween::Scale(transform(), 0.0f, 0.25f);
    GameManager::Instance()->EliminateThePlayer(playerController);
}

// The flag limits the cloud to one for each life.
void PlayerPhysicsController::PlayDeathPFX() {
    if (isDeathPFXPlayed) return;
    tween::Scale(transform(), 0.0f, 0.1f);
    playerController->CloseLiveCountBarParent();
    deathCloudPFX->transform().SetPosition(deathPFXFollowTarget->Position());
    Sounds().PlayOnce(Clips::poof, 1);
    deathCloudPFX->Play();
    isDeathPFXPlayed = true;
}

Routine PlayerPhysicsController::WinRoutine() {
    playerController->SetStatusTo(PlayerStatus::Win);
    GameManager::Instance()->SetStatusTo(GameStatus::End);
    co_await Seconds(0.5f);
}

}  // namespace kb::VovuRerod
