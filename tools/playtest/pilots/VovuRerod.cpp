#include <algorithm>
#include <cmath>

#include "art/cast/Character.h"
#include "art/effects/Bursts.h"
#include "art/effects/Streams.h"
#include "engine/anim/Animator.h"
#include "engine/physics/RigidBody.h"
#include "games/arena/VovuRerod/Models.h"
#include "games/arena/VovuRerod/PlayerController.h"
#include "games/arena/VovuRerod/PlayerMovementController.h"
#include "games/arena/VovuRerod/PlayerPhysicsController.h"
#include "games/arena/VovuRerod/SnowBall.h"
#include "games/common/Stage.h"
#include "tools/playtest/Pilot.h"

namespace kb::playtest {
namespace {

using VovuRerod::PlayerController;
using VovuRerod::PlayerStatus;
using VovuRerod::SnowBall;

// Keeps its finger on the stick all the time, so that a ball is always growing: it steers out of the way of a ball in
// flight, keeps a throwing distance from the nearest other player, and when its ball is as big as it wants, turns
// towards where that player will be and lets go. A seat that tries waits for a fireball when nobody is close; one
// that plays badly looks late, never dodges, lets go at any size and throws wide.
class FrostAndFirePilot : public Pilot {
protected:
    void OnStart() override {
        for (const Ref<PlayerController>& player : scene().FindAll<PlayerController>(true))
            players_[player->index] = player;
        for (int seat = 0; seat < kSeatCount; ++seat) NewBall(seat);
    }

    void Look() override {
        balls_ = scene().FindAll<SnowBall>();
        for (const Ref<PlayerController>& player : players_) {
            const Vec3 at = Flat(player->transform().Position());
            velocities_[player->index] = (at - last_[player->index]) / std::max(time::Delta(), 0.001f);
            last_[player->index] = at;
        }
    }

    void Play(int seat) override {
        PlayerController& me = *players_[seat];
        if (Status() != "Play" || !me.IsStatusEqualsTo(PlayerStatus::Play) || me.pPhysics->BallAsil) {
            return fingers().Lift(seat);
        }
        if (time::Now() < restUntil_[seat]) return fingers().Lift(seat);
        const bool tries = Tries(seat);
        const Ref<PlayerController> target = NearestOther(seat);
        if (!target) return fingers().Steer(seat, {0, 0});
        const Vec3 at = Flat(me.transform().Position());
        const Ref<SnowBall> held = me.pPhysics->ballCreated;
        const bool reacts = Reacts(seat, tries ? kReactionTime : 1.0f);

        // Out of the way of a ball it has seen coming, until the ball has gone by.
        if (time::Now() < dodgeUntil_[seat]) return fingers().SteerAlong(seat, dodges_[seat]);
        if (tries && reacts) {
            if (const Vec3 dodge = Dodge(seat, at); dodge != kZero) {
                dodges_[seat] = dodge;
                dodgeUntil_[seat] = time::Now() + 0.45f;
                return fingers().SteerAlong(seat, dodge);
            }
        }

        if (held && SizeOf(*held) >= goal_[seat]) {
            const Vec3 aim = AimAt(seat, at, *target);
            const Vec3 facing = Flat(me.transform().Forward());
            if (Dot(Normalized(facing), aim) > std::cos(Radians(tries ? 4.0f : 12.0f))) {
                fingers().Lift(seat);
                restUntil_[seat] = time::Now() + (tries ? 0.12f : 0.6f);
                NewBall(seat);
                return;
            }
            // Turning on the spot takes one step along the aim.
            return fingers().SteerAlong(seat, aim);
        }

        if (!reacts) return;
        const Vec3 towards = Flat(target->transform().Position()) - at;
        const float distance = Length(towards);
        const Vec3 way = Normalized(towards);
        // Keeps well away from a fireball in the other's hands, and closes in with one of its own.
        const Ref<SnowBall> theirs = target->pPhysics->ballCreated;
        const bool threatened = tries && theirs && SizeOf(*theirs) > 2.4f;
        const bool armed = held && SizeOf(*held) > 2.4f;
        const float near = threatened ? kNear + 10 : kNear;
        const float far = armed ? kNear + 3 : kFar;
        if (distance > far) return fingers().SteerAlong(seat, way);
        if (distance < near) return fingers().SteerAlong(seat, -way + Side(seat, way) * 0.6f);
        // Circles the other at a throwing distance, or stands, so as not to be an easy mark.
        if (tries && (threatened || dice().Float(0, 1) < 0.6f)) return fingers().SteerAlong(seat, Side(seat, way));
        fingers().Steer(seat, {0, 0});
    }

private:
    static constexpr float kFar = 22;
    static constexpr float kNear = 12;
    static constexpr float kBallSpeed = 24;
    static constexpr float kCharacterRadius = 1.6f;

    static float SizeOf(const SnowBall& ball) { return ball.transform().WorldScale().x; }

    // Chooses how big the next ball is to grow before it goes.
    void NewBall(int seat) {
        goal_[seat] =
            Tries(seat) ? (dice().Float(0, 1) < 0.25f ? 3.05f : dice().Float(0.55f, 1.3f)) : dice().Float(0.5f, 2.2f);
        wide_[seat] = Tries(seat) ? dice().Float(-3, 3) : dice().Float(-50, 50);
        if (Tries(seat)) side_[seat] = dice().Float(0, 1) < 0.5f ? 1 : -1;
    }

    Ref<PlayerController> NearestOther(int seat) const {
        Ref<PlayerController> nearest;
        float best = 1e9f;
        const Vec3 at = players_[seat]->transform().Position();
        for (const Ref<PlayerController>& other : players_) {
            if (other->index == seat || !other->object().IsActive() || !other->IsStatusEqualsTo(PlayerStatus::Play)) {
                continue;
            }
            const float distance = Length(Flat(other->transform().Position() - at));
            if (distance < best) std::tie(nearest, best) = std::pair(other, distance);
        }
        return nearest;
    }

    // Where the other will be when a ball gets there, give or take the seat's own error.
    Vec3 AimAt(int seat, Vec3 at, const PlayerController& target) const {
        Vec3 point = Flat(target.transform().Position());
        if (Tries(seat)) point += velocities_[target.index] * (Length(point - at) / kBallSpeed);
        const Vec3 aim = Normalized(point - at);
        return AngleAxis(wide_[seat], kUp) * aim;
    }

    Vec3 Side(int seat, Vec3 way) const { return Cross(kUp, way) * static_cast<float>(side_[seat]); }

    // Out of the line of the nearest ball that will otherwise hit.
    Vec3 Dodge(int seat, Vec3 at) const {
        for (const Ref<SnowBall>& ball : balls_) {
            const Ref<RigidBody> body = ball->object().Get<RigidBody>();
            if (!body || body->isKinematic || ball->owner == players_[seat]) continue;
            const Vec3 from = Flat(ball->transform().Position());
            const Vec3 velocity = Flat(body->Velocity());
            const float speed = Length(velocity);
            if (speed < 3) continue;
            const Vec3 heading = velocity / speed;
            const float ahead = Dot(at - from, heading);
            if (ahead < 0 || ahead / speed > 1.2f) continue;
            const Vec3 across = at - (from + heading * ahead);
            const float miss = Length(across);
            if (miss > ball->transform().WorldScale().x / 2 + kCharacterRadius + 1.2f) continue;
            return miss > 0.01f ? Normalized(across) : Cross(kUp, heading);
        }
        return kZero;
    }

    PerSeat<Ref<PlayerController>> players_;
    std::vector<Ref<SnowBall>> balls_;
    PerSeat<Vec3> last_{};
    PerSeat<Vec3> velocities_{};
    PerSeat<float> goal_{};  // World scale.
    PerSeat<float> wide_{};  // Degrees off the aim.
    PerSeat<int> side_{1, 1, 1, 1};
    PerSeat<double> restUntil_{};
    PerSeat<double> dodgeUntil_{};
    PerSeat<Vec3> dodges_{};
};

// The fox holds up a fireball over its head, and the penguin, just hit by a snowball, stumbles in a puff.
void BuildIcon(Scene& scene) {
    common::AddStage(scene, {.cameraPose = common::LookingDownAt({0.5f, 2.5f, 1}, 28, 20),
                             .camera = {.skyTop = Hex(0x3B2A52), .skyBottom = Hex(0xE0745A)},
                             .daylight = {.towardSun = {-0.5f, 0.78f, 0.3f},
                                          .sun = {0.86f, 0.66f, 0.42f},
                                          .sky = {0.46f, 0.5f, 0.78f},
                                          .ground = {0.62f, 0.36f, 0.3f},
                                          .shadowRadius = 26}});
    VovuRerod::AddSnowFortCrater(scene, {18, 10});

    Object& fox = scene.Add("Fox", {{-4, 0, 1}, {0, 70, 0}, Vec3(2.4f)});
    Object& foxModel = art::AddCharacter(
        fox, 0, {.controller = art::MakeController({{"Idle", art::clips::Idle()}}), .detail = art::Detail::CloseUp});
    foxModel.Add<Rig>({.layers = {{"Carry", art::clips::Carry(), 1}}});
    Object& fireball = scene.Add("Fireball", {{-0.9f, 2.3f, 2.2f}, {20, 40, 0}, Vec3(2.6f)});
    art::AddModel(fireball, "Ember", VovuRerod::EmberMesh(art::Detail::CloseUp));
    Object& snow = art::AddModel(fireball, "Snow", VovuRerod::SnowBallMesh(art::Detail::CloseUp));
    snow.Get<MeshRenderer>()->material = MakeMaterial({.color = Rgb(253, 159, 137, 32)});
    art::AddFlame(fireball, {.scale = 0.55f, .playOnWake = true}).scalesWithEmitter = true;
    PlayParticles(fireball);

    Object& penguin = scene.Add("Penguin", {{4.5f, 0, 3}, {0, 245, 0}, Vec3(2.3f)});
    art::AddCharacter(
        penguin, 1, {.controller = art::MakeController({{"Hit", art::clips::Hit()}}), .detail = art::Detail::CloseUp});
    art::AddPoof(penguin, {.scale = 0.9f, .position = {-0.5f, 1.2f, 0.5f}, .playOnWake = true}).Play();
    art::AddHitStar(penguin, {.scale = 0.7f, .position = {0, 1.5f, 0.3f}, .playOnWake = true}).Play();
}

const Registration registration({.game = 10, .pilot = Make<FrostAndFirePilot>, .icon = BuildIcon});

}  // namespace
}  // namespace kb::playtest
