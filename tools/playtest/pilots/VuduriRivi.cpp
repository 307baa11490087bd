#include "games/common/Stage.h"
#include "games/tap/VuduriRivi/BeltObject.h"
#include "games/tap/VuduriRivi/GameManager.h"
#include "games/tap/VuduriRivi/Models.h"
#include "games/tap/VuduriRivi/PlayerController.h"
#include "games/tap/VuduriRivi/PlayerMovementController.h"
#include "tools/playtest/Pilot.h"

namespace kb::playtest {
namespace {

using VuduriRivi::BeltObject;
using VuduriRivi::GameManager;
using VuduriRivi::PlayerController;

// Chooses the race on the game's own panel, then holds each quarter while the way ahead looks clear, and lets go to
// wait for a gap. A careless seat just holds on.
class RocketRacePilot : public Pilot {
protected:
    // The panel is up: a person reads it for a moment, then presses the count of players.
    void OnPause() override {
        const std::string button = fmt::format("Players{}", PlayerCount());
        for (int seat = 1; seat < kSeats; ++seat) fingers().Lift(seat);
        if (!FindButton(button)) return fingers().Lift(0);
        if (!fingers().IsDown(0) && Reacts(0, 0.6f)) fingers().Click(0, button);
    }

    void Look() override {
        obstacles_.clear();
        for (const Ref<BeltObject>& meteor : scene().FindAll<BeltObject>()) {
            const float turn = meteor->rotationClockwise ? meteor->orbitSpeed : -meteor->orbitSpeed;
            const bool isMine = static_cast<bool>(meteor->object().GetInChildren<VuduriRivi::BasicBeltObject>());
            obstacles_.push_back({meteor->transform().Position(), turn, isMine});
        }
    }

    void Play(int seat) override {
        if (Status() != "Play") return;
        if (!Tries(seat)) {
            // Holds on blindly, and dawdles.
            if (Reacts(seat, 0.4f)) fingers().Hold(seat, dice().Chance(0.6f));
            return;
        }
        if (!Reacts(seat, 0.1f)) return;
        const PlayerController& rocket = *GameManager::Instance()->Players[seat];
        // Rocks only wear the shield down: a player who still has most of it ploughs on through them.
        const bool braveRocks = rocket.lifeCount > 2;
        fingers().Hold(seat, IsClear(rocket, 1, 0.7f, braveRocks) || !IsClear(rocket, -1, 0.5f, braveRocks));
    }

private:
    struct Obstacle {
        Vec3 position;
        float degreesPerSecond;  // About the planet.
        bool isMine;
    };

    // Whether flying that way (1 on, -1 back) for so long keeps the rocket clear of where the belts will be.
    bool IsClear(const PlayerController& rocket, float way, float seconds, bool braveRocks) const {
        constexpr float kMargin = 1.6f;
        const Vec3 start = rocket.transform().Position();
        const Vec3 ahead = rocket.transform().Forward() * way * rocket.pMovement->moveSpeed;
        for (float t = 0; t <= seconds; t += 0.1f) {
            const Vec3 at = start + ahead * t;
            for (const Obstacle& obstacle : obstacles_) {
                if (braveRocks && !obstacle.isMine) continue;
                const Vec3 then = AngleAxis(obstacle.degreesPerSecond * t, kUp) * obstacle.position;
                if (Length(then - at) < kMargin) return false;
            }
        }
        return true;
    }

    std::vector<Obstacle> obstacles_;
};

void BuildIcon(Scene& scene) {
    common::AddStage(scene, {.cameraPose = common::LookingDownAt({0, 0, 0}, 50, 16),
                             .camera = {.skyTop = Hex(0x141A44), .skyBottom = Hex(0x3A3F8F)},
                             .daylight = {.shadowRadius = 20}});
    VuduriRivi::AddGoldenPlanet(scene.Add("Planet", {{2.2f, -0.5f, 3.5f}}), art::Detail::CloseUp);
    Object& rocket = scene.Add("Rocket", {{-1.6f, 0.8f, -0.8f}, {-10, 40, 0}});
    VuduriRivi::AddRocketModel(rocket, 0, art::Detail::CloseUp).Show(art::Face::Eager);
    VuduriRivi::AddRocketJet(rocket, 0);
    for (const auto& [kind, position] : {std::pair{0, Vec3{1.5f, 0.4f, -1.4f}}, std::pair{2, Vec3{-3.5f, 0, 2.5f}}}) {
        scene.Instantiate(VuduriRivi::Meteor(kind), position);
    }
    scene.Instantiate(VuduriRivi::Mine(), Vec3{-3.6f, 0.5f, 0.6f});
}

const Registration registration({.game = 21, .pilot = Make<RocketRacePilot>, .icon = BuildIcon});

}  // namespace
}  // namespace kb::playtest
