/*
 * Runs the ball's flight, from launch through bounces and pickups to a goal. Collisions and
 * launches only choose a heading; the next physics step turns that into a level velocity of
 * exactly maxVelocity. OnFrame counts down the two pickup effects and undoes them. A goal against
 * a guard still in the match goes through HitGoal to the guard's DecreaseScore, and this ball is
 * then destroyed while GameManager brings the next one.
 */
#include "games/buttons/Pong/Ball.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "games/buttons/Pong/GameManager.h"
#include "games/buttons/Pong/PlayerController.h"
#include "games/buttons/Pong/SoundController.h"
#include "games/buttons/Pong/Table.h"

namespace kb::Pong {
namespace {

constexpr Color kRed = Hex(0xFF4B4B);
constexpr int kStillSteps = 5;  // A deflection leaves it still for one.

// The ball stays on the table.
Vec3 Level(Vec3 direction) {
    return Normalized(Vec3{direction.x, 0, direction.z});
}

Vec3 Turned(Vec3 direction, float degrees) {
    return FromEuler({0, degrees, 0}) * direction;
}

// A scene without the marker yields two null refs, which PlayAt then skips.
template <class Marker>
std::pair<Ref<Object>, Ref<ParticleSystem>> FindEffect(Scene& scene) {
    const Ref<Marker> marker = scene.Find<Marker>();
    if (!marker) return {};
    return {marker->object(), marker->object().template GetInChildren<ParticleSystem>()};
}

void PlayAt(const Ref<Object>& effect, const Ref<ParticleSystem>& particles, Vec3 point) {
    if (!effect) return;
    effect->SetPosition(point);
    particles->Play();
}

}  // namespace

// Division spreads the launches unevenly: k = 2 gives 180 degrees, 14 about 25.7 and -15 gives
// -24, while 1 and -1 come to a full turn, straight ahead. Zero can be drawn too and would divide
// by zero, so it takes 72, the same as k = 5.
float LaunchAngle(int k) {
    return k == 0 ? 72.0f : 360.0f / static_cast<float>(k);
}

void Ball::OnWake() {
    // Before its start, since a resume in its first frame relaunches it too.
    body = object().Get<RigidBody>();
}

void Ball::OnEnable() {
    Listen(GameManager::onGameUnPaused, &Ball::GameUnPaused);
}

void Ball::OnStart() {
    std::tie(dustGO, dustPFX) = FindEffect<DustPFX>(scene());
    std::tie(playerDustGO, playerDustPFX) = FindEffect<PlayerDustPFX>(scene());
    std::tie(playerDustGO2, playerDustPFX2) = FindEffect<PlayerDustPFX2>(scene());
    fireTrail->SetActive(false);
    // Kept before any paddle or pickup adds to maxVelocity, as the end of a speed-up returns to
    // it.
    baseVelocity_ = maxVelocity;
    ShootRandom();
    // Must be read before SizeUpgadeTaken starts its tween, or the ball would grow back to a
    // shrunken size.
    defScaleX = transform().LocalScale().x;
    speedUpApplayTimeCounter = speedUpApplyTimeConstant;
    SizeUpgadeTaken();
    // SizeUpgadeTaken has just painted the shared material red, so white has to come after it.
    ballMaterial->color = colors::kWhite;
}

void Ball::ShootRandom() {
    const Vec3 forward = table ? table->Forward() : kForward;
    body->AddForce(Turned(Level(forward), LaunchAngle(random::Int(-15, 14))) * force);
}

void Ball::Shoot(Vec3 dir, float shotForce) {
    // Clears the old velocity so that the push alone decides the new heading.
    body->SetVelocity(kZero);
    // exgAngle may be negative; its default of -15 gives a range from -15 to 15.
    const float spread = std::abs(exgAngle);
    body->AddForce(Turned(Level(dir), random::Float(-spread, spread)) * shotForce);
    body->AddTorque(transform().Right() * (force * 10), ForceMode::Acceleration);
}

void Ball::OnPhysicsStep() {
    if (!GameManager::Instance()->IsStatusEqualsTo(GameStatus::Play)) {
        stillSteps_ = 0;
        return body->Stop();
    }
    // Drops any vertical speed and keeps just the heading, so the size of the launching force does
    // not affect the flight speed.
    const Vec3 heading = Level(body->Velocity());
    body->SetVelocity(heading * maxVelocity);
    // A paddle can squeeze the ball against a corner until it stands still, and a ball at rest would stay so.
    stillSteps_ = heading == kZero ? stillSteps_ + 1 : 0;
    // Fires on the sixth still step in a row, aiming from the ball's position back at the origin.
    if (stillSteps_ > kStillSteps) Shoot(-transform().Position());
}

void Ball::OnFrame() {
    if (speedUpTaken) {
        speedUpApplayTimeCounter -= time::Delta();
        // Ends within 0.05 of zero, so a 5 second effect lasts about 4.95.
        if (speedUpApplayTimeCounter <= 0.05f) {
            // Also drops what the paddles added: 25 grows to 26 after two hits, to 51 with the
            // speed-up, and comes back to 25.
            maxVelocity = baseVelocity_;
            fireTrail->SetActive(false);
            speedUpTaken = false;
            speedUpApplayTimeCounter = speedUpApplyTimeConstant;
        }
    }
    if (sizeDownTaken) {
        sizeDownApplayTimeCounter -= time::Delta();
        if (sizeDownApplayTimeCounter <= 0.05f) {
            tween::Scale(transform(), defScaleX, 0.25f);
            sizeDownTaken = false;
            sizeDownApplayTimeCounter = sizeDownApplyTimeConstant;
            ballMaterial->color = colors::kWhite;
        }
    }
}

void Ball::SpeedUpgadeTaken() {
    SoundController::Instance()->PlayOnce(Clips::speedUpgrade);
    OnSpeedUpgradeTaken.Raise();
    speedUpTaken = true;
    fireTrail->SetActive(true);
    maxVelocity += speedUpAmount;
}

void Ball::SizeUpgadeTaken() {
    tween::Scale(transform(), transform().LocalScale().x / scaleAmount, 0.25f);
    SoundController::Instance()->PlayOnce(Clips::sizeUpgrade);
    OnSizeUpgradeTaken.Raise();
    sizeDownTaken = true;
    ballMaterial->color = kRed;
}

// A pickup whose effect is already running stays on the table, so speed is not added twice nor the
// scale halved twice.
void Ball::OnTriggerEnter(Collider& other) {
    Object& pickup = other.object();
    if (pickup.Has<SpeedUpUpgrade>() && !speedUpTaken) {
        SpeedUpgadeTaken();
        pickup.Destroy();
    } else if (pickup.Has<SizeDownUpgrade>() && !sizeDownTaken) {
        SizeUpgadeTaken();
        pickup.Destroy();
    }
}

void Ball::OnCollisionEnter(const Collision& collision) {
    Object& other = collision.collider->object();
    const Vec3 away = transform().Position() - other.Position();
    SoundController& sounds = *SoundController::Instance();
    if (other.Has<Corner>() || other.Has<BounceWall>()) {
        Shoot(away);
        PlayAt(dustGO, dustPFX, collision.Point());
        sounds.PlayRandomPitch(Clips::bounce, 0.5f);
    } else if (const Ref<Wall> goal = other.Get<Wall>()) {
        Shoot(away);
        HitGoal(collision, *goal);
    } else if (collision.object->Has<PlayerController>()) {
        // The bounce itself is left to the physics; unlike walls and corners, a paddle gets no
        // Shoot, and the gain shows from the next physics step.
        maxVelocity += 0.5f;
        PlayAt(playerDustGO, playerDustPFX, collision.Point());
        sounds.PlayRandomPitch(Clips::playerBounce, 0.5f);
    }
}

void Ball::HitGoal(const Collision& collision, Wall& goal) {
    PlayAt(playerDustGO2, playerDustPFX2, collision.Point());
    SoundController::Instance()->PlayRandomPitch(Clips::explode, 0.5f);
    // The goal of a guard who is out acts as a wall: the ball has already been deflected by the
    // caller and flies on.
    if (goal.owner->IsStatusEqualsTo(PlayerStatus::Eliminated)) return;
    goal.owner->DecreaseScore();
    object().Destroy();
}

}  // namespace kb::Pong
