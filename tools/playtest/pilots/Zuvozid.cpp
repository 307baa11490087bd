#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "games/common/Stage.h"
#include "games/tap/Zuvozid/GameManager.h"
#include "games/tap/Zuvozid/Models.h"
#include "games/tap/Zuvozid/Obstacle.h"
#include "games/tap/Zuvozid/PlayerController.h"
#include "games/tap/Zuvozid/PlayerMovementController.h"
#include "games/tap/Zuvozid/Road.h"
#include "tools/playtest/Pilot.h"

namespace kb::playtest {
namespace {

using Zuvozid::GameManager;
using Zuvozid::PlayerController;
using Zuvozid::PlayerStatus;

// One road of a lane as a runner sees it: where its surface is, and which way is down for a runner on it.
struct Side {
    float surface;
    float down;   // -1 below the surface, +1 above it.
    float depth;  // Of its lane.
};

bool HasRoad(const Side& side, float x) {
    const Ray ray{{x, side.surface - side.down * 2, side.depth}, {0, side.down, 0}};
    return physics::Raycast(ray, 5, MaskOf(Zuvozid::kRoadLayer)).has_value();
}

// An obstacle on that side between the two x, of which `from` is the nearer.
bool HasObstacle(Scene& scene, const Side& side, float from, float to) {
    const float y = side.surface - side.down * 2.5f;
    for (const Ref<Zuvozid::Obstacle>& obstacle : scene.FindAll<Zuvozid::Obstacle>()) {
        if (!obstacle->collider) continue;  // Not yet started.
        const render::Bounds bounds = obstacle->collider->WorldBounds();
        if (bounds.low.y <= y && y <= bounds.high.y && bounds.low.x <= from && to <= bounds.high.x) return true;
    }
    return false;
}

// Looks down its own road for an obstacle or a gap, and flips to the other road before it gets there if that road
// goes on past where the flip lands. A runner that is stuck flips as soon as it notices. A seat that plays badly looks
// only a little way ahead for gaps, walks into obstacles, and notices late.
class RunRacePilot : public Pilot {
protected:
    void Play(int seat) override {
        const Ref<GameManager> manager = GameManager::Instance();
        if (Status() != "Play" || !manager) return;
        const PlayerController& runner = *manager->Players[seat];
        if (!runner.object().IsActive() || !runner.currentRoad || runner.pMovement->isJumping) return;
        if (!Tries(seat) && !Reacts(seat, 0.5f)) return;
        const Vec3 at = runner.transform().Position();
        const Side own{at.y, -runner.transform().Up().y, at.z};
        const Zuvozid::Road& across = *runner.currentRoad->owner->GetOtherSibling(*runner.currentRoad);
        const Side other{across.GetClosestPointTo(at).y, -own.down, at.z};

        const float lookAhead = Tries(seat) ? 13.0f : 9.0f;
        const bool stuck = runner.IsStatusEqualsTo(PlayerStatus::Waiting);
        // A careless runner sees an obstacle only once it has walked into it.
        bool danger = stuck || (Tries(seat) && HasObstacle(scene(), own, at.x, at.x - lookAhead));
        for (float ahead = 2; !danger && ahead <= lookAhead; ahead += 2) danger = !HasRoad(own, at.x - ahead);
        if (!danger) return;
        const float landing = at.x - 5;
        const bool safe = HasRoad(other, landing) && HasRoad(other, landing - 6);
        if (safe || stuck) fingers().Tap(seat);
    }
};

// The fox runs at a jelly on the lower road while the cat runs upside down under the upper one.
void BuildIcon(Scene& scene) {
    common::AddStage(scene, {.cameraPose = {{-2, 1, 34}, {-2, 180, 0}},
                             .camera = {.skyTop = Hex(0x8FD3FF), .skyBottom = Hex(0xFFD9EC)},
                             .daylight = {.towardSun = {0.5f, 0.72f, 0.48f}, .shadowRadius = 40}});
    const float lane = -Zuvozid::LaneY(0);
    const art::MeshBuilder roads = art::MeshBuilder(40).At({{0, lane, 0}});
    for (const bool upper : {false, true}) Zuvozid::PaintRoad(roads, 0, upper, 30, -30);
    art::AddScenery(scene, "Roads", roads.Build());
    const float feet = Zuvozid::kRoadGap / 2;
    // An obstacle stays only where a road lies across from it.
    Object& across = scene.Add("UpperRoad", {{0, feet + Zuvozid::kRoadThickness / 2, 0}});
    across.layer = Zuvozid::kRoadLayer;
    across.Add<BoxCollider>({.size = {60, Zuvozid::kRoadThickness, Zuvozid::kRoadDepth}}).AsTrigger();
    scene.Instantiate(Zuvozid::ObstacleTemplates().at(0), {-9, -feet - Zuvozid::kRoadThickness / 2, 0});

    for (const auto& [seat, pose] :
         {std::pair{0, Pose{{5, -feet, 0}, {0, 270, 0}}}, std::pair{3, Pose{{-2, feet, 0}, {180, 90, 0}}}}) {
        Object& runner = scene.Add("Runner", pose);
        Object& model = Zuvozid::AddRunnerModel(runner, seat, art::Detail::CloseUp);
        model.Get<Animator>()->SetBool("IsWalking", true);
    }
}

const Registration registration({.game = 15, .pilot = Make<RunRacePilot>, .icon = BuildIcon});

}  // namespace
}  // namespace kb::playtest
