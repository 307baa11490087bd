#include <algorithm>
#include <tuple>

#include "art/cast/Character.h"
#include "art/effects/Bursts.h"
#include "art/effects/Streams.h"
#include "art/scenery/FrozenIsland.h"
#include "core/BorderPoints.h"
#include "engine/physics/RigidBody.h"
#include "games/arena/ZuziDuvev/Models.h"
#include "games/arena/ZuziDuvev/PlayerController.h"
#include "games/arena/ZuziDuvev/SnowBall.h"
#include "games/common/Stage.h"
#include "tools/playtest/Pilot.h"

namespace kb::playtest {
namespace {

using ZuziDuvev::PlayerController;
using ZuziDuvev::SnowBall;

// Looks where it could be in a moment, and goes to the safest of those places: away from every ball, from where a
// falling one will land, from the walls and from the others' shoves. A seat that plays badly looks late and only minds
// the balls that are nearly on it.
class SnowFightPilot : public Pilot {
protected:
    void OnStart() override {
        for (const Ref<PlayerController>& player : scene().FindAll<PlayerController>(true))
            players_[player->index] = player;
        borders_ = players_[0]->pMovement->borders;
    }

    void Play(int seat) override {
        if (Status() != "Play" || !players_[seat]->IsStatusEqualsTo(ZuziDuvev::PlayerStatus::Play)) {
            return fingers().Lift(seat);
        }
        if (!Reacts(seat, Tries(seat) ? kReactionTime : 0.8f)) return;
        const Vec3 at = Flat(players_[seat]->transform().Position());
        balls_ = scene().FindAll<SnowBall>();
        const float margin = Tries(seat) ? 4.5f : 0.5f;
        Vec3 best = kZero;
        float leastDanger = DangerAt(seat, at, margin) - 0.05f;  // Standing still wins a tie.
        for (int i = 0; i < kHeadings; ++i) {
            const Vec3 heading = AngleAxis(i * 360.0f / kHeadings, kUp) * kForward;
            float danger = 0;
            for (const float step : {0.35f, 0.7f, 1.0f}) {
                danger = std::max(danger, DangerAt(seat, at + heading * (kLookAhead * step), margin));
            }
            if (danger < leastDanger) std::tie(best, leastDanger) = std::pair(heading, danger);
        }
        best == kZero ? fingers().Lift(seat) : fingers().SteerAlong(seat, best);
    }

private:
    static constexpr int kHeadings = 16;
    static constexpr float kLookAhead = 3.5f;  // What a character covers in about a third of a second.
    static constexpr float kWallMargin = 5;
    static constexpr float kCharacterRadius = 1.6f;

    float DangerAt(int seat, Vec3 point, float margin) const {
        float danger = 0;
        for (const Ref<SnowBall>& ball : balls_) {
            const float radius = ball->transform().LocalScale().x / 2;
            const Vec3 soon = Flat(ball->transform().Position() + ball->body->Velocity() * 0.4f);
            const float gap = Length(point - soon) - radius - kCharacterRadius;
            if (gap < margin) danger += Square((margin - gap) / margin) * (gap < 0 ? 4 : 1);
        }
        for (const Ref<PlayerController>& other : players_) {
            if (other->index == seat || !other->object().IsActive() || !Tries(seat)) continue;
            const float gap = Length(point - Flat(other->transform().Position()));
            if (gap < 4) danger += Square((4 - gap) / 4) * 0.5f;
        }
        // Near a wall there is only one way to go, and in a corner none.
        const float nearX =
            std::max({borders_->LEFT.x + kWallMargin - point.x, point.x - borders_->RIGHT.x + kWallMargin, 0.0f});
        const float nearZ =
            std::max({borders_->BOTTOM.z + kWallMargin - point.z, point.z - borders_->TOP.z + kWallMargin, 0.0f});
        return danger + (nearX + nearZ) * 0.15f;
    }

    static float Square(float value) { return value * value; }

    PerSeat<Ref<PlayerController>> players_;
    std::vector<Ref<SnowBall>> balls_;  // As they are now.
    Ref<BorderPoints> borders_;
};

// The fox runs from a ball that has just flattened the cat.
void BuildIcon(Scene& scene) {
    common::AddStage(scene,
                     {.cameraPose = common::LookingDownAt({0.5f, 1.5f, 2}, 32, 21), .daylight = {.shadowRadius = 30}});
    art::AddFrozenIsland(scene, {20, 11});
    const MeshPtr ball = ZuziDuvev::SnowBallMesh(art::Detail::CloseUp);
    art::AddModel(scene.Add("SnowBall", {{-3.5f, 3, 6.5f}, {20, -30, 10}, Vec3(6)}), "Model", ball);
    art::AddModel(scene.Add("SnowBall", {{8.5f, 2.7f, 10}, {-10, 60, 0}, Vec3(5.4f)}), "Model", ball);

    Object& fox = scene.Add("Fox", {{-1, 0, 0}, {0, 160, 0}, Vec3(2.4f)});
    art::AddCharacter(
        fox, 0, {.controller = art::MakeController({{"Run", art::clips::Run()}}), .detail = art::Detail::CloseUp});
    art::AddFootDust(fox, {.playOnWake = true}).Play();
    Object& cat = scene.Add("Cat", {{4.5f, 0, 4.5f}, {0, 215, 0}, Vec3(2.3f)});
    art::AddCharacter(
        cat, 3,
        {.controller = art::MakeController({{"Dead", art::clips::KnockedOver()}}), .detail = art::Detail::CloseUp});
    art::AddStunStars(*cat.FindChild(art::parts::kCrown), {.playOnWake = true}).Play();
    art::AddPoof(cat, {.scale = 0.8f, .position = {0.8f, 0.2f, 0.8f}, .playOnWake = true}).Play();
}

const Registration registration({.game = 7, .pilot = Make<SnowFightPilot>, .icon = BuildIcon});

}  // namespace
}  // namespace kb::playtest
