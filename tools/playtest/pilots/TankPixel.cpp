#include "art/effects/Bursts.h"
#include "art/props/Crate.h"
#include "art/scenery/Colors.h"
#include "art/scenery/Layout.h"
#include "art/scenery/Terrain.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "games/buttons/TankPixel/Bullet.h"
#include "games/buttons/TankPixel/Models.h"
#include "games/buttons/TankPixel/PlayerController.h"
#include "games/buttons/TankPixel/PlayerMovementController.h"
#include "games/buttons/TankPixel/Yard.h"
#include "games/common/Stage.h"
#include "tools/playtest/Pilot.h"

namespace kb::playtest {
namespace {

using TankPixel::PlayerController;
using TankPixel::PlayerStatus;

constexpr float kPressLands = 0.05f;  // From deciding to the press reaching the tank.

// Lets the tank spin, and holds the button as its gun comes round to face a tank in clear sight, until the shot is
// away. A seat that plays badly holds at random.
class RicochetPilot : public Pilot {
protected:
    void Play(int seat) override {
        const Ref<PlayerController> tank = TankOf(seat);
        if (Status() != "Play" || !tank || !tank->object().IsActive()) return fingers().Release(seat);
        if (fingers().IsDown(seat)) return KeepHolding(seat, *tank);
        if (!tank->IsStatusEqualsTo(PlayerStatus::Play) || time::Now() < nextPress_[seat]) return;
        // With nobody in sight for a while, it drives off somewhere else that it can reach, mostly the open middle.
        if (!IsOpen(*tank, waypoint_[seat])) waypoint_[seat] = NewWaypoint(*tank);
        const bool restless = time::Now() > nextPress_[seat] + 1.2f && Faces(*tank, waypoint_[seat], 12);
        if (restless) waypoint_[seat] = NewWaypoint(*tank);
        if (Tries(seat) ? (ComesToBear(*tank) || restless) : (Reacts(seat, 0.6f) && dice().Chance(0.25f))) {
            fingers().Hold(seat);
            pressedAt_[seat] = time::Now();
            holdFor_[seat] = Tries(seat) ? 1.0f : dice().Float(0.15f, 0.9f);
        }
    }

private:
    Ref<PlayerController> TankOf(int seat) const {
        for (const Ref<PlayerController>& tank : scene().FindAll<PlayerController>(true)) {
            if (tank->index == seat) return tank;
        }
        return {};
    }

    void KeepHolding(int seat, const PlayerController& tank) {
        const bool fired = tank.pMovement->didShot;
        if (!fired && time::Now() < pressedAt_[seat] + holdFor_[seat]) return;
        fingers().Release(seat);
        nextPress_[seat] = time::Now() + (Tries(seat) ? 0.15f : dice().Float(0.3f, 1.2f));
    }

    Vec3 NewWaypoint(const PlayerController& tank) {
        Vec3 point = TankPixel::kCentre;
        for (int attempt = 0; attempt < 8; ++attempt) {
            const float across = dice().Chance(0.7f) ? 3.5f : 10;
            point = TankPixel::kCentre + Vec3{dice().Float(-across, across), 0, dice().Float(-5.5f, 5.5f)};
            if (IsOpen(tank, point)) break;
        }
        return point;
    }

    // Whether the tank could drive a few steps towards the point without running into something.
    static bool IsOpen(const PlayerController& tank, Vec3 point) {
        const Vec3 from = tank.transform().Position() + Vec3{0, 0.6f, 0};
        const Vec3 offset{point.x - from.x, 0, point.z - from.z};
        const float distance = std::min(Length(offset), 4.0f);
        if (distance < 0.5f) return false;
        return !physics::SphereCast({from, Normalized(offset)}, 1.0f, distance);
    }

    // Whether the gun will face the point, give or take `slack` degrees, by the time a press lands.
    static bool Faces(const PlayerController& tank, Vec3 point, float slack) {
        return std::abs(Ahead(tank, point)) < slack;
    }

    // How far the gun still has to turn to face the point, the way it turns, once a press lands.
    static float Ahead(const PlayerController& tank, Vec3 point) {
        const Vec3 facing = Flat(tank.transform().Forward());
        const Vec3 towards = Flat(point - tank.transform().Position());
        // A turn about +y goes from +z towards +x.
        const float ahead = glm::degrees(std::atan2(Cross(facing, towards).y, Dot(facing, towards)));
        return ahead - glm::degrees(tank.pMovement->body->AngularVelocity().y) * kPressLands;
    }

    // Whether the gun will face a target in clear sight by the time a press lands.
    bool ComesToBear(const PlayerController& tank) const {
        const Vec3 muzzle = tank.pMovement->bulletSpawnPos->Position();
        for (const Ref<PlayerController>& other : scene().FindAll<PlayerController>()) {
            if (other.Get() == &tank || !other->IsStatusEqualsTo(PlayerStatus::Play)) continue;
            const Vec3 offset = other->transform().Position() - muzzle;
            const float distance = Length(Vec3{offset.x, 0, offset.z});
            const Vec3 towards = Flat(offset);
            if (distance < 1 || distance > 30) continue;
            if (!Faces(tank, other->transform().Position(), 3.5f)) continue;
            if (InSight(muzzle, towards, distance, *other)) return true;
        }
        return false;
    }

    static bool InSight(Vec3 muzzle, Vec3 towards, float distance, const PlayerController& target) {
        const std::optional<Hit> hit =
            physics::SphereCast({muzzle, Normalized(towards)}, TankPixel::kBulletRadius, distance + 1);
        // A crate in the way is worth a shot too.
        return hit && hit->object && (hit->object == target.object() || hit->object->Has<TankPixel::Crate>());
    }

    static Vec3 Flat(Vec3 v) { return Normalized(Vec3{v.x, 0, v.z}); }

    PerSeat<double> nextPress_{};
    PerSeat<double> pressedAt_{};
    PerSeat<float> holdFor_{};
    PerSeat<Vec3> waypoint_{TankPixel::kCentre, TankPixel::kCentre, TankPixel::kCentre, TankPixel::kCentre};
};

void BuildIcon(Scene& scene) {
    common::AddStage(
        scene, {.cameraPose = common::LookingDownAt({0.6f, 0.8f, 0.7f}, 42, 9.5f), .daylight = {.shadowRadius = 12}});
    const art::MeshBuilder ground(20);
    art::AddGround(ground, art::kSand);
    art::AddCheckeredFloor(ground.At({{0, art::kLayer, 0}}), {24, 24}, 2.6f, art::kSand, Hex(0xF5D497));
    art::AddScenery(scene, "Yard", ground.Build());

    Object& tank = scene.Add("Tank", {{-1.2f, 0, -0.4f}, {0, 62, 0}});
    const TankPixel::TankParts parts = TankPixel::AddTankModel(tank, 0, art::Detail::CloseUp);
    for (const Ref<Object>& light : parts.lights->Children()) light->SetActive(true);
    Object& shell = scene.Add("Shell", {{1.5f, TankPixel::kShotHeight + 0.2f, 1.0f}, {0, 62, 0}});
    TankPixel::AddBulletModel(shell);
    art::AddCrate(scene.Add("Crate", {{3.6f, 0, 3.2f}, {0, 25, 0}}), {.pose = {.scale = Vec3(1.3f)}});
    Object& blast = scene.Add("Blast", {{3.4f, 0.6f, 2.6f}});
    art::AddExplosion(blast, {.scale = 0.5f, .playOnWake = true});
}

const Registration registration({.game = 3, .pilot = Make<RicochetPilot>, .icon = BuildIcon});

}  // namespace
}  // namespace kb::playtest
