#include "art/scenery/Terrain.h"
#include "engine/physics/RigidBody.h"
#include "games/buttons/Pong/Ball.h"
#include "games/buttons/Pong/Field.h"
#include "games/buttons/Pong/Models.h"
#include "games/buttons/Pong/PlayerController.h"
#include "games/buttons/Pong/PlayerMovementController.h"
#include "games/common/Stage.h"
#include "tools/playtest/Pilot.h"

namespace kb::playtest {
namespace {

struct Sighting {
    Vec3 position = kZero;
    Vec3 velocity = kZero;
};

// Turns the paddle back whenever it is running away from where the ball will cross its line, as a goalkeeper would.
class GoalGuardPilot : public Pilot {
protected:
    void Look() override {
        Sighting now;
        if (const Ref<Pong::Ball> ball = scene().Find<Pong::Ball>()) {
            now = {ball->transform().Position(), ball->object().Get<RigidBody>()->Velocity()};
        }
        seen_ = late_(now);
    }

    void Play(int seat) override {
        const Ref<Pong::PlayerController> guard = GuardOf(seat);
        if (!guard || !guard->object().IsActive() || !Reacts(seat, Tries(seat) ? 0.15f : 0.8f)) return;
        if (time::Now() < nextPress_[seat]) return;

        const Pong::PlayerMovementController& paddle = *guard->pMovement;
        const bool alongZ = paddle.direction == kForward;
        const float axis = alongZ ? paddle.direction.z : paddle.direction.x;
        const float at = alongZ ? guard->transform().Position().z : guard->transform().Position().x;
        const bool moving = guard->IsStatusEqualsTo(Pong::PlayerStatus::Play);
        const float now = moving ? paddle.movement * axis : 0;
        // Where the paddle will be by the time the press lands.
        const float gap = Target(seat, alongZ) - (at + now * paddle.speed * 0.1f);
        if (std::abs(gap) < (Tries(seat) ? 0.8f : 3.0f)) return;

        const float wanted = gap > 0 ? 1 : -1;
        const float afterPress = -paddle.movement * axis;
        // A seat that plays badly turns the wrong way now and then.
        const bool blunder = !Tries(seat) && dice().Chance(0.5f);
        if ((now != wanted && afterPress == wanted) != blunder) {
            fingers().Tap(seat);
            nextPress_[seat] = time::Now() + 0.15f;
        }
    }

private:
    Ref<Pong::PlayerController> GuardOf(int seat) const {
        for (const Ref<Pong::PlayerController>& guard : scene().FindAll<Pong::PlayerController>(true)) {
            if (guard->index == seat) return guard;
        }
        return {};
    }

    // Where the ball will cross the seat's paddle line, if it is coming that way; the middle otherwise.
    // A seat that plays badly only follows the ball.
    float Target(int seat, bool alongZ) const {
        if (!Tries(seat)) return Clamp(alongZ ? seen_.position.z : seen_.position.x, -Pong::kRun, Pong::kRun);
        const Vec3 inwards = -Normalized(Pong::GoalCentre(seat, 1));
        const float closing = -Dot(seen_.velocity, inwards);
        const Vec3 line = Pong::GoalCentre(seat, Pong::kPaddleLine);
        const float distance = Dot(seen_.position - line, inwards);
        if (closing < 1 || distance < 0)
            return Clamp(alongZ ? seen_.position.z : seen_.position.x, -Pong::kRun, Pong::kRun);
        const Vec3 crossing = seen_.position + seen_.velocity * (distance / closing);
        return Clamp(alongZ ? crossing.z : crossing.x, -Pong::kRun, Pong::kRun);
    }

    Delayed<Sighting> late_;
    Sighting seen_;
    PerSeat<double> nextPress_{};
};

void BuildIcon(Scene& scene) {
    common::AddStage(
        scene, {.cameraPose = common::LookingDownAt({0.8f, 1.4f, 1.4f}, 44, 12.5f), .daylight = {.shadowRadius = 14}});
    const art::MeshBuilder table(20);
    art::AddGround(table, Hex(0xCDEFFF));
    table.Disc(5, art::Matte(Hex(0xFFB3AB)), {{-0.5f, 0.01f, 4}});
    table.Box({3, 1.2f, 3}, 0.45f, art::kCream, {{-7, 0.6f, 4.5f}});
    art::AddScenery(scene, "Table", table.Build());

    // Seen from the middle of the table, as the ball sees the guard.
    Pong::AddPaddle(scene.Add("Paddle", {{-0.5f, 0, 2.6f}, {0, 195, 0}}), 0, art::Detail::CloseUp).SetBool("Win", true);
    Object& ball = scene.Add("Ball", {{2.6f, Pong::kBallHeight, -1.2f}, {0, -140, 0}, Vec3(1.2f)});
    ball.AddChild("Model").Add<MeshRenderer>({.mesh = Pong::BuildBallMesh(art::Detail::CloseUp)});
    Pong::AddFireTrail(ball);
    Pong::AddBumperModel(scene.Add("Bumper", {{5.5f, 0, 3.5f}}));
}

const Registration registration({.game = 11, .pilot = Make<GoalGuardPilot>, .icon = BuildIcon});

}  // namespace
}  // namespace kb::playtest
