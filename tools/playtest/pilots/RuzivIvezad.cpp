#include <cmath>

#include "art/cast/Character.h"
#include "art/props/Vehicles.h"
#include "engine/anim/Animator.h"
#include "games/arena/RuzivIvezad/Bus.h"
#include "games/arena/RuzivIvezad/Car.h"
#include "games/arena/RuzivIvezad/PlayerController.h"
#include "games/arena/RuzivIvezad/PlayerPhysicsController.h"
#include "games/common/Stage.h"
#include "tools/playtest/Pilot.h"

namespace kb::playtest {
namespace {

using RuzivIvezad::Car;
using RuzivIvezad::PlayerController;

// Heads for the bus and, before each step, pictures where every car will be over the next moment: it goes on if that
// way stays clear, and otherwise waits, backs off or sidesteps, or at worst takes the way that stays clear longest. A
// seat that plays badly looks late and not far ahead, and now and then stands dithering wherever it is.
class LastBusHomePilot : public Pilot {
protected:
    void OnStart() override {
        for (const Ref<PlayerController>& player : scene().FindAll<PlayerController>(true)) {
            players_[player->index] = player;
        }
    }

    void Play(int seat) override {
        const PlayerController& player = *players_[seat];
        if (Status() != "Play" || !player.IsStatusEqualsTo(RuzivIvezad::PlayerStatus::Play)) {
            return fingers().Lift(seat);
        }
        const bool tries = Tries(seat);
        if (!Reacts(seat, tries ? kReactionTime : 0.8f)) return;
        const Vec3 at = Flat(player.transform().Position());
        const Vec3 goal = Goal(at);
        if (!tries && dice().Chance(0.4f)) return fingers().Lift(seat);

        cars_.clear();
        for (const Ref<Car>& car : scene().FindAll<Car>()) {
            if (car->didHitEndPoint) continue;
            // A car held up in a queue may drive on at any moment.
            cars_.push_back({Flat(car->transform().Position()), car->transform().Forward(),
                             std::max(car->moveSpeed, car->speed * 0.5f)});
        }
        const float horizon = tries ? 1.0f : 0.15f;
        const Vec3 ahead = Normalized(goal - at);
        const Vec3 across = Cross(kUp, ahead);
        // The first way that stays clear, in this order; with none, the one that stays clear longest.
        Vec3 best = -ahead;
        float longest = -1;
        for (const Vec3& choice : {ahead, Normalized(ahead + across), Normalized(ahead - across), kZero, -ahead,
                                   Normalized(-ahead + across), Normalized(-ahead - across), across, -across}) {
            const float clear = ClearFor(at, choice, horizon);
            if (clear >= horizon) {
                best = choice;
                break;
            }
            if (clear > longest) std::tie(best, longest) = std::pair(choice, clear);
        }
        if (best == kZero) return fingers().Lift(seat);
        fingers().SteerAlong(seat, best);
    }

private:
    struct Seen {
        Vec3 position;
        Vec3 forward;
        float speed;
    };

    static constexpr float kWalk = 7;
    static constexpr float kCharacterReach = 1.3f;  // Half a character's width.
    static constexpr float kHalfLength = 2.7f + kCharacterReach;
    static constexpr float kHalfWidth = 1.6f + kCharacterReach;
    static constexpr float kMargin = 0.7f;

    // Straight across to the bus's long side.
    Vec3 Goal(Vec3 at) const {
        const Ref<RuzivIvezad::Bus> bus = scene().Find<RuzivIvezad::Bus>();
        const Vec3 stop = bus ? Flat(bus->transform().Position()) : Vec3{0, 0, 14};
        return {std::clamp(at.x, stop.x - 3.5f, stop.x + 3.5f), 0, stop.z};
    }

    // How long that way stays clear of every car, up to the horizon.
    float ClearFor(Vec3 at, Vec3 heading, float horizon) const {
        for (float t = 0; t <= horizon; t += 0.05f) {
            const Vec3 me = at + heading * (kWalk * t);
            for (const Seen& car : cars_) {
                const Vec3 gap = me - (car.position + car.forward * (car.speed * t));
                const float along = std::abs(Dot(gap, car.forward));
                const float side = std::abs(Dot(gap, Cross(kUp, car.forward)));
                if (along < kHalfLength + kMargin && side < kHalfWidth + kMargin) return t;
            }
        }
        return horizon;
    }

    PerSeat<Ref<PlayerController>> players_;
    std::vector<Seen> cars_;
};

// The penguin dashes for the bus while a car bears down on the fox.
void BuildIcon(Scene& scene) {
    common::AddStage(scene, {.cameraPose = common::LookingDownAt({0, 1.5f, 1}, 30, 19),
                             .camera = {.skyTop = Hex(0x6FB7F0), .skyBottom = Hex(0xCFE9FA)},
                             .daylight = {.shadowRadius = 24}});
    Object& road = scene.Add("Road", {{0, -0.01f, 0}});
    (void)road;
    Object& bus = scene.Add("Bus", {{1, 0, 7}, {0, 90, 0}});
    art::AddBus(bus, art::kOrange, {.pose = {.scale = Vec3(2.6f)}, .detail = art::Detail::CloseUp});
    Object& car = scene.Add("Car", {{-6.5f, 0, 0}, {0, 90, 0}});
    art::AddTrafficCar(car, Hex(0x4EC2ED), {.pose = {.scale = Vec3(2.2f)}, .detail = art::Detail::CloseUp});
    Object& penguin = scene.Add("Penguin", {{2, 0, 1.5f}, {0, 20, 0}, Vec3(1.8f)});
    art::AddCharacter(
        penguin, 1, {.controller = art::MakeController({{"Run", art::clips::Run()}}), .detail = art::Detail::CloseUp});
    Object& fox = scene.Add("Fox", {{-2, 0, -0.5f}, {0, 250, 0}, Vec3(1.8f)});
    art::AddCharacter(
        fox, 0, {.controller = art::MakeController({{"Hit", art::clips::Hit()}}), .detail = art::Detail::CloseUp});
}

const Registration registration({.game = 5, .pilot = Make<LastBusHomePilot>, .icon = BuildIcon});

}  // namespace
}  // namespace kb::playtest
