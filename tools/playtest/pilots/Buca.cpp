/*
 * Takes automated turns at putting pucks into holes and builds the game's icon scene. When the
 * turn is a seat's own, Play picks a target, converts the distance into a pull with PullFor, which
 * inverts the RollFrom simulation, and starts a drag that later calls carry on. A seat that tries
 * gets its target from Aimed, which tests straight lines on a Lawn built afresh for that shot. The
 * seats share one flick and one set of turn timers, so these mean something only together with the
 * seat stored beside them.
 */
#include <algorithm>
#include <cmath>

#include "art/scenery/Layout.h"
#include "games/common/Stage.h"
#include "games/table/Buca/Course.h"
#include "games/table/Buca/GameManager.h"
#include "games/table/Buca/Level.h"
#include "games/table/Buca/Models.h"
#include "games/table/Buca/PlayerController.h"
#include "tools/playtest/Flick.h"
#include "tools/playtest/Pilot.h"

namespace kb::playtest {
namespace {

using Buca::GameManager;
using Buca::PlayerController;

// What a player learns about a lawn after a few shots: how far a puck rolls from a pull of each length.
float RollFrom(float pull) {
    constexpr float kStep = 0.02f, kDrag = 0.5f, kSlowing = 1.47f;
    float speed = 3 * pull, distance = 0;
    // Drag is applied before the constant slowing: a pull of 1 starts at speed 3, which becomes 3
    // / 1.01 - 0.0294, about 2.94, and adds about 0.059 to the distance. The longest pull, 10,
    // drops below 0.2 in under 5 simulated seconds, so the limit of 7 does not cut it short.
    for (float time = 0; speed > 0.2f && time < 7; time += kStep) {
        speed = std::max(0.0f, speed / (1 + kDrag * kStep) - kSlowing * kStep);
        distance += speed * kStep;
    }
    return distance;
}

float PullFor(float distance) {
    float low = 0, high = 10;
    // Bisection, which works because a longer pull never rolls less far. Twenty halvings narrow
    // the range of 10 to about 0.00001. A distance beyond reach leaves high at 10, and a distance
    // of zero or less brings it down almost to 0.
    for (int i = 0; i < 20; ++i) ((RollFrom((low + high) / 2) < distance) ? low : high) = (low + high) / 2;
    return high;
}

// Whether a puck could roll straight from one point to the other on the lawn without touching anything, as a person
// judges by eye.
class Lawn {
public:
    // The current player's puck is left out, or it would block its own way. Positions are copied,
    // so a Lawn describes one moment and must not be kept while pucks roll.
    Lawn(const GameManager& manager, const PlayerController& player)
        : plan_(Buca::kCourse.at(player.currentLevel)),
          origin_(manager.levels.at(player.currentLevel)->transform().Position()) {
        for (const Ref<PlayerController>& other : manager.PlayersInPlay()) {
            if (other != manager.currentPlayer && other->currentLevel == player.currentLevel) {
                pucks_.push_back(Local(other->transform().Position()));
            }
        }
    }

    Vec3 World(Vec2 point) const { return origin_ + art::OnGround(point); }
    // Lawn points are 2D and relative to the level: their y is the world's z. Only the level's
    // position is taken off, not a rotation.
    Vec2 Local(Vec3 point) const { return {point.x - origin_.x, point.z - origin_.z}; }
    Vec2 Hole() const { return plan_.hole; }

    // Places to stop on the way, a pace apart, that leave some room around the puck.
    std::vector<Vec2> Spots() const {
        std::vector<Vec2> spots;
        for (float x = -Buca::kHalfLength + 2; x < Buca::kHalfLength - 1; x += 1.5f) {
            for (float z = -Buca::kHalfWidth + 2; z < Buca::kHalfWidth - 1; z += 1.5f) {
                if (!IsBlocked({x, z}, 0.4f)) spots.push_back({x, z});
            }
        }
        return spots;
    }

    // Samples the line every 0.25, starting 0.5 out so that something touching the puck at rest
    // does not rule out every direction. The end point itself is not tested, and a way of 0.5 or
    // less counts as clear.
    bool IsClear(Vec2 from, Vec2 to, float room = 0) const {
        const float length = Length(to - from);
        for (float along = 0.5f; along < length; along += 0.25f) {
            if (IsBlocked(from + (to - from) * (along / length), room)) return false;
        }
        return true;
    }

private:
    bool IsBlocked(Vec2 point, float room = 0) const {
        // The puck is treated as a point, so obstacles grow by its radius, a little slack and the
        // extra room asked for.
        const float kMargin = Buca::kPuckRadius + 0.15f + room;
        if (std::abs(point.x) > Buca::kHalfLength - kMargin || std::abs(point.y) > Buca::kHalfWidth - kMargin)
            return true;
        const auto inBox = [&point, kMargin](const Buca::Block& block) {
            // Distance outside the box on each axis, negative within it. Both must be under the
            // margin, which makes the grown box square-cornered and slightly stricter at corners
            // than a round puck needs.
            const Vec2 gap = glm::abs(point - block.centre) - block.size / 2.0f;
            return gap.x < kMargin && gap.y < kMargin;
        };
        for (const auto* blocks : {&plan_.walls, &plan_.killerWalls, &plan_.zappers}) {
            if (std::any_of(blocks->begin(), blocks->end(), inBox)) return true;
        }
        for (const Buca::Bumper& bumper : plan_.bumpers) {
            if (Length(point - bumper.centre) < bumper.radius + kMargin) return true;
        }
        // Two pucks touch when their centres are two radii apart; the 0.15 of slack is not added
        // here.
        return std::any_of(pucks_.begin(), pucks_.end(),
                           [&point, room](Vec2 puck) { return Length(point - puck) < 2 * Buca::kPuckRadius + room; });
    }

    const Buca::LevelPlan& plan_;
    Vec3 origin_;
    std::vector<Vec2> pucks_;
};

// Plays the hole straight when it can see it, and otherwise by the point from which it can. A seat that plays badly
// just knocks its puck roughly towards the hole.
class PuckPuttPilot : public Pilot {
protected:
    void Play(int seat) override {
        if (flick_.IsUnderWay()) {
            if (flickSeat_ == seat) flick_.Continue(fingers());
            return;
        }
        const Ref<GameManager> manager = GameManager::Instance();
        if (Status() != "Play" || !manager || !manager->hasFirstTurnBegun) return;
        const PlayerController& player = *manager->currentPlayer;
        if (player.index != seat) return;
        // A change of seat marks a new turn and restarts the wait. If the same seat is up again
        // with no other turn seen in between, hasShot_ stays set and the 12 seconds below keep it
        // from shooting twice too soon.
        if (turnSeat_ != seat) {
            turnSeat_ = seat;
            turnSeenAt_ = time::Now();
            hasShot_ = false;
        }
        // The camera flies for a second; a person looks before pulling.
        if (time::Now() - turnSeenAt_ < 1.3 || !player.IsStatusEqualsTo(Buca::PlayerStatus::Waiting)) return;
        if (hasShot_ && time::Now() - shotAt_ < 12) return;
        if (!Reacts(seat, 0.6f)) return;

        const Vec3 puck = player.transform().Position();
        // Aimed also sets overshoot_, so it has to run before the pull is worked out below.
        const Vec3 target = Tries(seat) ? Aimed(*manager, player) : Careless(*manager, player);
        Vec3 direction = Normalized(Flat(target - puck));
        const float distance = Length(Flat(target - puck));
        float pull = 0;
        if (Tries(seat)) {
            direction = AngleAxis(dice().Float(-1.5f, 1.5f), kUp) * direction;
            // The error scales with the distance, but the overshoot does not: a hole 8 away with
            // an overshoot of 3 asks for a roll of 10.6 to 11.4.
            pull = PullFor(distance * dice().Float(0.95f, 1.05f) + overshoot_);
        } else {
            direction = AngleAxis(dice().Float(-35, 35), kUp) * direction;
            pull = dice().Float(2, 10);
        }
        flickSeat_ = seat;
        hasShot_ = true;
        shotAt_ = time::Now();
        // The drag ends on the far side of the puck from the target: a shot towards +x with a pull
        // of 4 lets go 4 units towards -x.
        flick_.Begin(seat, puck, Flat(puck) - direction * std::min(pull, 10.0f));
    }

private:
    Vec3 Aimed(const GameManager& manager, const PlayerController& player) {
        const Lawn lawn(manager, player);
        const Vec2 puck = lawn.Local(player.transform().Position());
        // A puck sent at the hole is given 3 units more than it needs to get there; one sent to a
        // stopping place has to end on it, hence the 0 further down.
        overshoot_ = 3;
        if (lawn.IsClear(puck, lawn.Hole())) return lawn.World(lawn.Hole());

        // Otherwise by the nearest place from which the hole can be seen; failing that, as near to the hole as it can.
        overshoot_ = 0;
        std::optional<Vec2> best, closer;
        float bestCost = 1e9f, closest = 1e9f;
        for (const Vec2& spot : lawn.Spots()) {
            // Nobody plays a nudge to get somewhere.
            if (Length(spot - puck) < 3 || !lawn.IsClear(puck, spot)) continue;
            const float way = Length(spot - puck) + Length(lawn.Hole() - spot);
            // The second leg asks for 0.3 more room, since the puck will rarely stop exactly on
            // the spot. Comparing the cost first saves tracing lines that could not win.
            if (way < bestCost && lawn.IsClear(spot, lawn.Hole(), 0.3f)) {
                best = spot;
                bestCost = way;
            }
            if (Length(lawn.Hole() - spot) < closest) {
                closer = spot;
                closest = Length(lawn.Hole() - spot);
            }
        }
        if (best) return lawn.World(*best);
        // With no spot reachable, it aims at the hole although something is in the way, so there
        // is still a shot.
        return lawn.World(closer.value_or(lawn.Hole()));
    }

    Vec3 Careless(const GameManager& manager, const PlayerController& player) {
        const int level = player.currentLevel;
        return manager.levels.at(level)->transform().Position() + art::OnGround(Buca::kCourse.at(level).hole);
    }

    Flick flick_;
    int flickSeat_ = 0;
    int turnSeat_ = -1;
    double turnSeenAt_ = 0;
    bool hasShot_ = false;
    double shotAt_ = 0;
    float overshoot_ = 0;
};

// The first hole, close up, with three pucks on their way to it.
void BuildIcon(Scene& scene) {
    // The level is built at the origin here, so the hole's place in the plan serves directly as a
    // world position.
    const Buca::LevelPlan& plan = Buca::kCourse[0];
    const Vec3 hole = art::OnGround(plan.hole);
    common::AddStage(scene, {.cameraPose = common::LookingDownAt(hole + Vec3{-2.6f, 0, 0.6f}, 50, 13),
                             .daylight = {.towardSun = {-0.5f, 0.8f, -0.3f}, .shadowRadius = 16}});
    Object& lawn = art::AddModel(scene.Add("Lawn"), "Floor", Buca::LawnMesh(), {{0, 0.002f, 0}});
    lawn.Get<MeshRenderer>()->material = MakeMaterial({.color = plan.floor});
    art::AddScenery(scene, "Course", Buca::LevelMesh(plan, false));
    art::AddModel(scene.Add("Bumper", {{hole.x - 8, 0, hole.z + 4.2f}}), "Model", Buca::BumperMesh(1.3f))
        .Get<MeshRenderer>()
        ->material = MakeMaterial({.color = Hex(0xFF9BD0)});

    const std::array<std::pair<int, Vec3>, 3> pucks{
        {{0, hole + Vec3{-2.6f, 0, -1.2f}}, {1, hole + Vec3{-6.2f, 0, 0.9f}}, {3, hole + Vec3{-4.4f, 0, -3.6f}}}};
    for (const auto& [seat, position] : pucks) {
        Object& puck = scene.Add("Puck", {position + Vec3{0, Buca::kPuckHeight / 2, 0}, {0, 20.0f * seat, 0}});
        Buca::AddPuckLooks(puck, seat, MakeMaterial({.color = art::kSeats.at(seat).color}), art::Detail::CloseUp);
    }
}

// The unnamed namespace lets the other pilots use the names registration and BuildIcon too without
// clashing at link time.
const Registration registration({.game = 18, .pilot = Make<PuckPuttPilot>, .icon = BuildIcon});

}  // namespace
}  // namespace kb::playtest
