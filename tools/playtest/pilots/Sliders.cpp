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

// What a player learns after a few shots: a chair slides about 1.36 times the square of the pull, a little less
// over the ramp of the second round.
float PullFor(float distance, bool overTheRamp) {
    return std::sqrt(distance / (overTheRamp ? 1.26f : 1.36f));
}

Vec3 Turned(Vec3 direction, float degrees) {
    const float angle = Radians(degrees);
    return {std::cos(angle) * direction.x - std::sin(angle) * direction.z, 0,
            std::sin(angle) * direction.x + std::cos(angle) * direction.z};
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
        const Vec3 target = Sliders::kTargetCentre + Vec3{dice().Float(-0.3f, 0.3f), 0, 0};
        Vec3 direction = Normalized(Flat(target - chair));
        const bool overTheRamp = manager->currentRound == 1;
        float pull = 0;
        if (Tries(seat)) {
            direction = Turned(direction, dice().Float(-0.8f, 0.8f));
            pull = PullFor(Length(Flat(target - chair)) * dice().Float(0.97f, 1.03f), overTheRamp);
        } else {
            direction = Turned(direction, dice().Float(-6, 6));
            pull = PullFor(Length(Flat(target - chair)), overTheRamp) * dice().Float(0.75f, 1.25f);
        }
        flickSeat_ = seat;
        turnSeenAt_ = time::Now();
        flick_.Begin(seat, chair, Flat(chair) - direction * std::min(pull, 10.0f));
    }

private:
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
