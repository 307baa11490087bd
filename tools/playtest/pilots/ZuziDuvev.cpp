#include "art/cast/Character.h"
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

// Keeps out of the way of every ball, and of where a falling one will land. A seat that plays badly looks late and
// only minds the balls that are nearly on it.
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
        if (!Reacts(seat, Tries(seat) ? kReactionTime : 0.6f)) return;
        const Vec3 away = AwayFromDanger(players_[seat]->transform().Position(), Tries(seat) ? 5.5f : 1.2f);
        if (Length(away) < 0.05f) return fingers().Lift(seat);
        fingers().SteerAlong(seat, away);
    }

private:
    Vec3 AwayFromDanger(Vec3 at, float margin) const {
        Vec3 away = kZero;
        for (const Ref<SnowBall>& ball : scene().FindAll<SnowBall>()) {
            const float radius = ball->transform().LocalScale().x / 2;
            // Where it will be in a moment, on the floor.
            const Vec3 soon = Flat(ball->transform().Position() + ball->body->Velocity() * 0.3f);
            const Vec3 offset = Flat(at) - soon;
            const float gap = Length(offset) - radius - 1.3f;
            if (gap > margin) continue;
            const float weight = (margin - gap) / margin;
            away += Normalized(offset) * weight * weight * 3.0f;
        }
        if (Length(away) < 0.05f) return kZero;
        // Away from the walls, which leave nowhere to go.
        const Vec3 fromEdge{EdgePush(at.x, borders_->LEFT.x, borders_->RIGHT.x), 0,
                            EdgePush(at.z, borders_->BOTTOM.z, borders_->TOP.z)};
        return away + fromEdge * 2.0f + Flat(-at) * 0.02f;
    }

    static float EdgePush(float value, float low, float high) {
        constexpr float kNear = 4;
        if (value < low + kNear) return (low + kNear - value) / kNear;
        if (value > high - kNear) return -(value - high + kNear) / kNear;
        return 0;
    }

    PerSeat<Ref<PlayerController>> players_;
    Ref<BorderPoints> borders_;
};

void BuildIcon(Scene& scene) {
    common::AddStage(scene,
                     {.cameraPose = common::LookingDownAt({1, 1.5f, 1}, 30, 22), .daylight = {.shadowRadius = 30}});
    art::AddFrozenIsland(scene, {20, 11});
    const MeshPtr ball = ZuziDuvev::SnowBallMesh(art::Detail::CloseUp);
    art::AddModel(scene.Add("SnowBall", {{5.5f, 2.9f, 5}, {20, -30, 10}, Vec3(5.8f)}), "Model", ball);
    art::AddModel(scene.Add("SnowBall", {{-8, 2.6f, 12}, {-10, 60, 0}, Vec3(5.2f)}), "Model", ball);

    Object& fox = scene.Add("Fox", {{-2, 0, 0}, {0, 230, 0}, Vec3(2.2f)});
    art::AddCharacter(
        fox, 0, {.controller = art::MakeController({{"Run", art::clips::Run()}}), .detail = art::Detail::CloseUp});
    art::AddFootDust(fox, {.playOnWake = true}).Play();
    Object& cat = scene.Add("Cat", {{1.5f, 0, 3.5f}, {0, 200, 0}, Vec3(2.1f)});
    art::AddCharacter(
        cat, 3,
        {.controller = art::MakeController({{"Dead", art::clips::KnockedOver()}}), .detail = art::Detail::CloseUp});
    art::AddStunStars(*cat.FindChild(art::parts::kCrown), {.playOnWake = true}).Play();
}

const Registration registration({.game = 7, .pilot = Make<SnowFightPilot>, .icon = BuildIcon});

}  // namespace
}  // namespace kb::playtest
