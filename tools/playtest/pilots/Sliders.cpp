#include <cmath>

#include "art/scenery/Layout.h"
#include "games/common/Stage.h"
#include "games/table/Sliders/Course.h"
#include "games/table/Sliders/GUIController.h"
#include "games/table/Sliders/GameManager.h"
#include "games/table/Sliders/Models.h"
#include "games/table/Sliders/PlayerController.h"
#include "tools/playtest/Flick.h"
#include "tools/playtest/Pilot.h"
#include "tools/playtest/Sight.h"

namespace kb::playtest {
namespace {

using Sliders::GameManager;
using Sliders::PlayerController;

// What a player learns after a few shots: a chair slides about 0.84 times the square of the pull, a little less
// over the ramp of the second round.
float PullFor(float distance, bool overTheRamp) {
    return std::sqrt(distance / (overTheRamp ? 0.76f : 0.84f));
}

int ZoneAt(float distanceFromMiddle) {
    int value = 0;
    for (const Sliders::Zone& zone : Sliders::kZones) {
        if (distanceFromMiddle < zone.radius - 0.4f) value = zone.value;
    }
    return value;
}

// Aims at the middle of the target. The favoured seat judges the strength well; the others misjudge it by a lot.
class ChairCurlingPilot : public Pilot {
protected:
    void Play(int seat) override {
        if (flick_.IsUnderWay()) {
            if (flickSeat_ == seat) flick_.Continue(fingers());
            return;
        }
        const Ref<GameManager> manager = GameManager::Instance();
        if (Status() != "Play" || !manager || !manager->hasFirstTurnBegun || Sliders::GUIController::touchEngel) return;
        const PlayerController& player = *manager->currentPlayer;
        if (player.index != seat || !player.IsStatusEqualsTo(Sliders::PlayerStatus::Waiting)) {
            if (player.index == seat) turnSeenAt_ = time::Now();
            return;
        }
        // The camera flies back to the start; a person looks before pulling.
        if (time::Now() - turnSeenAt_ < 1.5 || !Reacts(seat, 0.6f)) return;

        const Vec3 chair = player.transform().Position();
        const Vec3 target = Tries(seat) ? ClearSpot(*manager, chair) : Sliders::kTargetCentre;
        Vec3 direction = Normalized(Flat(target - chair));
        const bool overTheRamp = manager->currentRound == 1;
        float pull = 0;
        if (Tries(seat)) {
            direction = AngleAxis(dice().Float(-0.8f, 0.8f), kUp) * direction;
            pull = PullFor(Length(Flat(target - chair)) * dice().Float(0.97f, 1.03f), overTheRamp);
        } else {
            // Mostly too hard, now and then too soft, and never quite straight.
            direction = AngleAxis(dice().Float(-10, 10), kUp) * direction;
            pull = PullFor(Length(Flat(target - chair)), overTheRamp) * dice().Float(0.85f, 1.3f);
        }
        flickSeat_ = seat;
        turnSeenAt_ = time::Now();
        flick_.Begin(seat, chair, Flat(chair) - direction * std::min(pull, 10.0f));
    }

private:
    // The best place on the target that the chair can slide straight to, past the cones and the chairs that are
    // there already, as a person picks it by eye.
    Vec3 ClearSpot(const GameManager& manager, Vec3 chair) {
        std::vector<std::pair<Vec3, float>> obstacles;  // And how near the chair's middle may pass.
        for (const Ref<Sliders::Cone>& cone : scene().FindAll<Sliders::Cone>()) {
            obstacles.push_back({cone->transform().Position(), Sliders::kChairRadius + 0.7f});
        }
        for (const Ref<PlayerController>& other : manager.PlayersInPlay()) {
            if (other == manager.currentPlayer || !other->IsStatusEqualsTo(Sliders::PlayerStatus::Stopped)) continue;
            obstacles.push_back({other->transform().Position(), 2 * Sliders::kChairRadius + 0.3f});
        }
        const auto isClear = [&](Vec3 spot) {
            const Vec3 way = Flat(spot - chair);
            for (const auto& [at, room] : obstacles) {
                const Vec3 from = Flat(at - chair);
                const float along = Clamp(Dot(from, way) / Dot(way, way), 0, 1.1f);
                if (Length(from - way * along) < room) return false;
            }
            return true;
        };
        Vec3 best = Sliders::kTargetCentre;
        float bestScore = -1;
        for (float x = -4; x <= 4; x += 0.25f) {
            for (float z = -4; z <= 4; z += 0.25f) {
                const Vec3 spot = Sliders::kTargetCentre + Vec3{x, 0, z};
                const float score = static_cast<float>(ZoneAt(Length(Vec2{x, z}))) - 0.01f * Length(Vec2{x, z});
                if (score > bestScore && isClear(spot)) {
                    best = spot;
                    bestScore = score;
                }
            }
        }
        return best;
    }

    Flick flick_;
    int flickSeat_ = 0;
    double turnSeenAt_ = 0;
};

// Two chairs on the target, close up, one on its way.
void BuildIcon(Scene& scene) {
    const Vec3 centre = Sliders::kTargetCentre;
    common::AddStage(scene, {.cameraPose = common::LookingDownAt(centre + Vec3{0, 0, -1.5f}, 48, 11),
                             .daylight = {.towardSun = {-0.5f, 0.8f, -0.3f}, .shadowRadius = 16}});
    art::AddScenery(scene, "Corridor", Sliders::CorridorMesh());
    const std::array<std::pair<int, Pose>, 3> chairs{{{0, {centre + Vec3{-1.6f, 0, 0.6f}, {0, 160, 0}}},
                                                      {1, {centre + Vec3{1.7f, 0, 1.2f}, {0, 200, 0}}},
                                                      {3, {centre + Vec3{0.2f, 0, -3.2f}, {0, 10, 0}}}}};
    for (const auto& [seat, pose] : chairs) {
        Sliders::AddChairLooks(scene.Add("Chair", pose), seat, art::Detail::CloseUp);
    }
}

const Registration registration({.game = 14, .pilot = Make<ChairCurlingPilot>, .icon = BuildIcon});

}  // namespace
}  // namespace kb::playtest
