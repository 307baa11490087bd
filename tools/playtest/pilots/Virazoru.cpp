#include <cmath>
#include "art/scenery/Layout.h"
#include "art/scenery/Terrain.h"
#include "games/common/Stage.h"

#include "games/tap/Virazoru/Arena.h"
#include "games/tap/Virazoru/Ball.h"
#include "games/tap/Virazoru/GameManager.h"
#include "games/tap/Virazoru/Models.h"
#include "games/tap/Virazoru/PlayerController.h"
#include "games/tap/Virazoru/PlayerMovementController.h"
#include "games/tap/Virazoru/PlayerPhysicsController.h"
#include "games/tap/Virazoru/Tower.h"
#include "tools/playtest/Pilot.h"

namespace kb::playtest {
namespace {

using Virazoru::Ball;
using Virazoru::GameManager;

constexpr float kBulletSpeed = 25;

// The turn, in degrees from -180 to 180, from where the barrel points to where the ball is.
float AimError(const Virazoru::PlayerController& tank, Vec3 ball) {
    const Transform& muzzle = *tank.pPhysics->bulletSpawnPosition;
    return DeltaAngle(Heading(Flat(muzzle.Right())), Heading(Flat(ball - muzzle.Position())));
}

// Watches the barrel sweep and fires as it comes round to the ball, a reaction early so that the shot lands. A seat
// that plays badly fires now and then, wherever it points.
class BombBouncePilot : public Pilot {
protected:
    void Play(int seat) override {
        const Ref<GameManager> manager = GameManager::Instance();
        if (Status() != "Play" || !manager || !manager->Players[seat]) return;
        const Virazoru::PlayerController& tank = *manager->Players[seat];
        if (!tank.pPhysics->bulletSpawnPosition || tank.pMovement->didShot) return;
        if (!Tries(seat)) {
            if (time::Now() >= nextWild_[seat]) {
                fingers().Tap(seat);
                nextWild_[seat] = time::Now() + dice().Float(7, 12);
            }
            return;
        }
        const Ref<Ball> ball = scene().Find<Ball>();
        if (!ball || ball->didExplode) return;
        // Keeps its shot for a ball that is on its side or coming its way.
        const Vec3 target = ball->transform().Position();
        const Vec3 toTank = Flat(tank.transform().Position() - target);
        const bool isComing = Dot(ball->body->Velocity(), Normalized(toTank)) >= 1.5f;
        if (Length(toTank) > 17 && !isComing) return;
        // In a duel between equals, neither spends a shot on a ball that is still on the ridge or past it.
        if (PlayerCount() == 2 && AllTry() && art::kSeats.at(seat).side * target.x < 0.5f && !isComing) return;
        // Leads the ball by the bullet's flight.
        const float flight = Length(target - tank.transform().Position()) / kBulletSpeed;
        const float error = AimError(tank, target + ball->body->Velocity() * flight);
        const float sweep = DeltaAngle(lastError_[seat], error) / std::max(time::Delta(), 1e-3f);
        lastError_[seat] = error;
        // Where the barrel will point when the finger lands, give or take a person's timing.
        // Between equals, nerves show: the finger is a little less sure.
        const float timing = AllTry() ? 0.06f : 0.03f;
        const float soon = error + sweep * (time::Delta() + dice().Float(-timing, timing));
        // Against careless players, a favoured seat takes a near ball as the wide target it is.
        const float width =
            AllTry() ? 3.0f : Degrees(std::atan2(0.6f * Virazoru::kBallRadius, std::max(Length(toTank), 1.0f)));
        if (std::abs(soon) < std::max(3.0f, width)) fingers().Tap(seat);
    }

private:
    bool AllTry() const {
        for (int seat = 0; seat < PlayerCount(); ++seat) {
            if (!Tries(seat)) return false;
        }
        return true;
    }

    PerSeat<float> lastError_{};
    PerSeat<double> nextWild_{};
};

void BuildIcon(Scene& scene) {
    common::AddStage(
        scene, {.cameraPose = common::LookingDownAt({0.2f, 1.2f, 0.6f}, 34, 16.5f), .daylight = {.shadowRadius = 20}});
    const art::MeshBuilder ground(16);
    art::AddCheckeredFloor(ground, {240, 240}, 3, Hex(0xF2DDB6), Hex(0xE8CFA2));
    art::AddScenery(scene, "Floor", ground.Build());
    const Vec3 bomb{0.3f, 1.3f, 0.5f};
    for (const auto& [seat, pose] : {std::pair{0, Pose{{-4.6f, 0, -0.2f}, {0, 70, 0}, Vec3(1.8f)}},
                                     std::pair{1, Pose{{5, 0, 2.8f}, {0, -115, 0}, Vec3(1.8f)}}}) {
        Object& tank = scene.Add("Tank", pose);
        scene.Instantiate(Virazoru::TankModel(seat), tank);
        // Both barrels on the bomb.
        Object& turret = *tank.FindChild("Turret");
        turret.SetRotation(LookRotation(Flat(bomb - turret.Position())));
        Virazoru::ReloadRing& ring = *turret.Get<Virazoru::Tower>()->fillImage;
        ring.object().Parent()->SetLocalScale(10);
        ring.color = art::kSeats[seat].color;
    }
    Object& ball = scene.Instantiate(Virazoru::BallModel(), bomb);
    ball.Get<RigidBody>()->isKinematic = true;
}

const Registration registration({.game = 20, .pilot = Make<BombBouncePilot>, .icon = BuildIcon});

}  // namespace
}  // namespace kb::playtest
