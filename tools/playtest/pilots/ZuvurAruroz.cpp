#include <cmath>
#include <optional>

#include "art/scenery/Sky.h"
#include "engine/physics/RigidBody.h"
#include "games/buttons/ZuvurAruroz/Arena.h"
#include "games/buttons/ZuvurAruroz/Bullet.h"
#include "games/buttons/ZuvurAruroz/Models.h"
#include "games/buttons/ZuvurAruroz/PlayerController.h"
#include "games/buttons/ZuvurAruroz/PlayerMovementController.h"
#include "games/common/Stage.h"
#include "tools/playtest/Pilot.h"

namespace kb::playtest {
namespace {

using ZuvurAruroz::PlayerController;
using ZuvurAruroz::PlayerStatus;

constexpr float kPressLands = 0.07f;  // From deciding to the press reaching the ship.

Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

// How far the ship still has to turn to face the point, in degrees, once a press lands. A turn about +y goes from +z
// towards +x.
float Ahead(const PlayerController& ship, Vec3 point) {
    const Vec3 facing = Flat(ship.transform().Forward());
    const Vec3 towards = Flat(point - ship.transform().Position());
    const float ahead = glm::degrees(std::atan2(Cross(facing, towards).y, Dot(facing, towards)));
    return ahead - glm::degrees(ship.pMovement->body->AngularVelocity().y) * kPressLands;
}

// Lets the ship spin until it faces what it wants, then holds its corner to fly there: the nearest pickup, or,
// while its guns are firing, the nearest other ship. It lets go when the target slips off its nose. A seat that plays
// badly flies in bursts, wherever it happens to face.
class OrbitPilot : public Pilot {
protected:
    // What is on the screen, looked at once a frame.
    void Look() override {
        ships_.fill({});
        for (const Ref<PlayerController>& ship : scene().FindAll<PlayerController>(true)) ships_.at(ship->index) = ship;
        pickups_.clear();
        for (const Ref<DoubleFireUpgrade>& pickup : scene().FindAll<DoubleFireUpgrade>()) {
            pickups_.push_back(pickup->transform().Position());
        }
        for (const Ref<OctoFireUpgrade>& pickup : scene().FindAll<OctoFireUpgrade>()) {
            pickups_.push_back(pickup->transform().Position());
        }
        firing_.fill(false);
        for (const Ref<ZuvurAruroz::Bullet>& bullet : scene().FindAll<ZuvurAruroz::Bullet>()) {
            for (int seat = 0; seat < kSeats; ++seat) {
                if (ships_[seat] && bullet->Owner.Get() == &ships_[seat]->transform()) firing_[seat] = true;
            }
        }
    }

    void Play(int seat) override {
        const Ref<PlayerController> ship = ships_.at(seat);
        if (Status() != "Play" || !ship || !ship->object().IsActive() || ship->IsStatusEqualsTo(PlayerStatus::Die)) {
            return fingers().Release(seat);
        }
        if (!Tries(seat)) return Wander(seat);
        const std::optional<Vec3> target = TargetOf(seat, *ship);
        if (!target) return fingers().Release(seat);
        const float ahead = Ahead(*ship, *target);
        if (fingers().IsDown(seat)) {
            const bool slipped = std::abs(ahead) > 35 || Length(Flat(*target - ship->transform().Position())) < 0.6f;
            if ((slipped && Reacts(seat, 0.1f)) || time::Now() > heldSince_[seat] + 4) fingers().Release(seat);
        } else if (std::abs(ahead + aimError_[seat]) < 5) {
            // A person times the press by eye, and is a few degrees out either way.
            fingers().Hold(seat);
            heldSince_[seat] = time::Now();
            aimError_[seat] = dice().Float(-8, 8);
        }
    }

private:
    void Wander(int seat) {
        if (fingers().IsDown(seat)) {
            if (time::Now() > heldSince_[seat] + holdFor_[seat]) fingers().Release(seat);
        } else if (Reacts(seat, 0.5f) && dice().Chance(0.3f)) {
            fingers().Hold(seat);
            heldSince_[seat] = time::Now();
            holdFor_[seat] = dice().Float(0.2f, 1.2f);
        }
    }

    // A ship whose shots are in the air hunts; otherwise it goes for a pickup.
    std::optional<Vec3> TargetOf(int seat, const PlayerController& ship) const {
        const Vec3 at = ship.transform().Position();
        std::optional<Vec3> best;
        float nearest = 1e9f;
        const auto consider = [&](Vec3 point) {
            const float distance = Length(Flat(point - at));
            if (distance < nearest) nearest = distance, best = point;
        };
        if (firing_[seat]) {
            for (const Ref<PlayerController>& other : ships_) {
                if (other && other.Get() != &ship && other->object().IsActive() &&
                    other->IsStatusEqualsTo(PlayerStatus::Start)) {
                    consider(other->transform().Position());
                }
            }
        } else {
            for (const Vec3& pickup : pickups_) consider(pickup);
        }
        return best;
    }

    PerSeat<Ref<PlayerController>> ships_;
    std::vector<Vec3> pickups_;
    PerSeat<bool> firing_{};
    PerSeat<double> heldSince_{};
    PerSeat<float> holdFor_{};
    PerSeat<float> aimError_{};
};

void BuildIcon(Scene& scene) {
    common::AddStage(scene, {.cameraPose = common::LookingDownAt({0, 0, 0.3f}, 58, 8.5f),
                             .camera = {.skyTop = Hex(0x161B44), .skyBottom = Hex(0x161B44)},
                             .daylight = {.shadowRadius = 12}});
    ZuvurAruroz::AddSpace(scene);
    Object& ship = scene.Add("Ship", {{-0.4f, 0, -0.6f}, {0, 160, 0}, Vec3(1.3f)});
    ZuvurAruroz::AddShipModel(ship, 0, art::Detail::CloseUp);
    Object& other = scene.Add("Other", {{2.7f, 0, 2.2f}, {0, 250, 0}, Vec3(1.1f)});
    ZuvurAruroz::AddShipModel(other, 1, art::Detail::CloseUp);
    for (int i = 0; i < 3; ++i) {
        ZuvurAruroz::AddBulletModel(scene.Add("Shot", {{1.2f + 0.5f * i, 0.35f, 0.9f + 0.45f * i}}), 0);
    }
    Object& pickup = scene.Add("Pickup", {{-2.6f, 0, 1.8f}, kZero, Vec3(2)});
    ZuvurAruroz::AddOctoFireModel(pickup);
}

const Registration registration({.game = 2, .pilot = Make<OrbitPilot>, .icon = BuildIcon});

}  // namespace
}  // namespace kb::playtest
