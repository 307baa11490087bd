#include "games/common/Stage.h"
#include "games/tap/VuduriRivi/BeltObject.h"
#include "games/tap/VuduriRivi/GameManager.h"
#include "games/tap/VuduriRivi/Models.h"
#include "games/tap/VuduriRivi/PlayerController.h"
#include "tools/playtest/Pilot.h"

namespace kb::playtest {
namespace {

using VuduriRivi::BasicBeltObject;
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
            obstacles_.push_back(
                {meteor->transform().Position(), static_cast<bool>(meteor->object().GetInChildren<BasicBeltObject>())});
        }
    }

    void Play(int seat) override {
        if (Status() != "Play") return;
        if (!Reacts(seat, 0.12f)) return;
        const PlayerController& rocket = *GameManager::Instance()->Players[seat];
        const bool careful = Tries(seat);
        const bool clear = IsClearAhead(rocket.transform(), careful ? 2.4f : 0.6f, careful);
        // A careless seat misjudges now and then, and dawdles.
        const bool hold = careful ? clear : (clear || dice().Chance(0.5f)) && dice().Chance(0.55f);
        fingers().Hold(seat, hold);
    }

private:
    struct Obstacle {
        Vec3 position;
        bool isDeadly;
    };

    // Nothing in the rocket's path for a moment's flight, seen where things will be by the time it gets there.
    bool IsClearAhead(const Transform& rocket, float lookAhead, bool careful) const {
        const Vec3 nose = rocket.Position();
        const Vec3 ahead = rocket.Forward();
        for (const Obstacle& obstacle : obstacles_) {
            const Vec3 offset = obstacle.position - nose;
            const float along = Dot(offset, ahead);
            if (along < -1.2f || along > lookAhead) continue;
            const float across = Length(offset - ahead * along);
            const float margin = obstacle.isDeadly || careful ? 2.1f : 1.5f;
            if (across < margin) return false;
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
    scene.Instantiate(VuduriRivi::Mine(), Vec3{-0.6f, 0.5f, 2.2f});
}

const Registration registration({.game = 21, .pilot = Make<RocketRacePilot>, .icon = BuildIcon});

}  // namespace
}  // namespace kb::playtest
