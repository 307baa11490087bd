#include <cmath>

#include "engine/physics/RigidBody.h"
#include "games/buttons/ZarIzova/Models.h"
#include "games/buttons/ZarIzova/PlayerController.h"
#include "games/buttons/ZarIzova/PlayerMovementController.h"
#include "games/buttons/ZarIzova/Roof.h"
#include "games/common/Stage.h"
#include "tools/playtest/Pilot.h"

namespace kb::playtest {
namespace {

using ZarIzova::PlayerController;
using ZarIzova::PlayerStatus;

bool OnRoof(Vec3 point, float margin) {
    return std::abs(point.x) < ZarIzova::kRoofHalfWidth - margin &&
           std::abs(point.z) < ZarIzova::kRoofHalfDepth - margin;
}

// How far the car would have to spin, in degrees, to face the point. The car only spins one way.
float TurnTo(const Transform& car, Vec3 point) {
    const Vec3 to = point - car.Position();
    float turn = std::atan2(to.x, to.z) * 57.2958f - std::atan2(car.Forward().x, car.Forward().z) * 57.2958f;
    while (turn < 0) turn += 360;
    while (turn >= 360) turn -= 360;
    return turn;
}

// Spins to face the nearest car, drives at it while the way ahead stays on the roof, and lets go before the edge.
// A seat that plays badly drives in bursts, wherever it happens to face.
class RooftopPilot : public Pilot {
protected:
    void Play(int seat) override {
        const Ref<PlayerController> driver = DriverOf(seat);
        if (!driver || !driver->IsStatusEqualsTo(PlayerStatus::Play)) {
            spinningSince_[seat] = time::Now();
            return fingers().Release(seat);
        }
        if (!Reacts(seat, 0.2f)) return;
        // Now and then a good driver looks away for a moment too long, unless it alone is trying.
        if (Tries(seat) && !IsFavoured(seat) && dice().Chance(0.03f))
            lapseUntil_[seat] = time::Now() + dice().Float(0.3f, 0.9f);
        if (time::Now() < lapseUntil_[seat]) return;
        bool hold = Tries(seat) ? Aims(*driver) : Dawdles(seat);
        // Two cars that spin locked together turn as one, and the other never comes round: after a whole turn of
        // waiting a person drives out of it.
        if (hold || driver->pMovement->IsPressed) spinningSince_[seat] = time::Now();
        if (Tries(seat) && time::Now() - spinningSince_[seat] > 4.5 && StaysOnRoof(*driver)) hold = true;
        hold ? fingers().Hold(seat) : fingers().Release(seat);
    }

private:
    bool IsFavoured(int seat) const { return Tries(seat) && !Tries((seat + 1) % PlayerCount()); }

    Ref<PlayerController> DriverOf(int seat) const {
        for (const Ref<PlayerController>& driver : scene().FindAll<PlayerController>(true)) {
            if (driver->index == seat) return driver;
        }
        return {};
    }

    static bool StaysOnRoof(const PlayerController& driver) {
        const Transform& car = driver.transform();
        const bool held = driver.pMovement->IsPressed;
        // Shoved towards the edge, letting go stops the slide.
        return OnRoof(car.Position() + car.Forward() * (held ? 2.6f : 1.8f), 0.6f) &&
               OnRoof(car.Position() + driver.pMovement->body->Velocity() * 0.5f, 0.8f);
    }

    bool Aims(const PlayerController& driver) const {
        if (!StaysOnRoof(driver)) return false;
        const Transform& car = driver.transform();
        const bool held = driver.pMovement->IsPressed;
        const Vec3 target = Target(driver);
        const float turn = TurnTo(car, target);
        // A little early, since the spin carries on while the finger comes down.
        const float window = held ? 30.0f : 12.0f;
        return turn < window || turn > 360 - window;
    }

    // The nearest car that is playing, or the middle of the roof when the car is near the edge.
    Vec3 Target(const PlayerController& driver) const {
        const Vec3 own = driver.transform().Position();
        if (!OnRoof(own, 3.5f)) return kZero;
        Vec3 best = kZero;
        float nearest = 1e9f;
        for (const Ref<PlayerController>& other : scene().FindAll<PlayerController>()) {
            if (other->index == driver.index || !other->IsStatusEqualsTo(PlayerStatus::Play)) continue;
            const float distance = Length(other->transform().Position() - own);
            if (distance < nearest) nearest = distance, best = other->transform().Position();
        }
        return best;
    }

    bool Dawdles(int seat) {
        if (time::Now() >= switchAt_[seat]) {
            holding_[seat] = !holding_[seat];
            switchAt_[seat] = time::Now() + (holding_[seat] ? dice().Float(0.2f, 0.9f) : dice().Float(0.5f, 2.5f));
        }
        return holding_[seat];
    }

    PerSeat<bool> holding_{};
    PerSeat<double> lapseUntil_{};
    PerSeat<double> spinningSince_{};
    PerSeat<double> switchAt_{};
};

// Red shoves blue over the far edge of the roof, with the city below.
void BuildIcon(Scene& scene) {
    common::AddStage(
        scene, {.cameraPose = common::LookingDownAt({0, 0.4f, 6.4f}, 34, 10),
                .camera = {.skyTop = Hex(0x5C4FA8), .skyBottom = Hex(0xFFA86B)},
                .daylight = {.towardSun = {-0.62f, 0.5f, 0.6f}, .sun = {1.0f, 0.62f, 0.34f}, .shadowRadius = 10}});
    ZarIzova::AddTower(scene);
    const float edge = ZarIzova::kRoofHalfDepth;
    ZarIzova::AddCarModel(scene.Add("Red", {{-1.2f, 0, edge - 2.4f}, {0, 35, 0}}), 0, art::Detail::CloseUp);
    ZarIzova::AddCarModel(scene.Add("Blue", {{0.9f, -0.1f, edge - 0.3f}, {25, -80, 12}}), 1, art::Detail::CloseUp);
}

const Registration registration({.game = 4, .pilot = Make<RooftopPilot>, .icon = BuildIcon});

}  // namespace
}  // namespace kb::playtest
