/*
 * Puts together the whole rink: camera, island, colliders, sounds, players, balls, spawner and
 * manager. The walls, the walkable area and the area where balls drop are all derived from kRink,
 * so they move together when it changes. BuildScene makes the players and the ball pool before the
 * spawner and the manager, because these are given references to them.
 */
#include "art/mesh/Outline.h"
#include "art/scenery/FrozenIsland.h"
#include "core/Wall.h"
#include "games/arena/ZuziDuvev/GUIController.h"
#include "games/arena/ZuziDuvev/GameManager.h"
#include "games/arena/ZuziDuvev/Models.h"
#include "games/arena/ZuziDuvev/PlayerController.h"
#include "games/arena/ZuziDuvev/PlayerPhysicsController.h"
#include "games/arena/ZuziDuvev/SoundController.h"
#include "games/arena/ZuziDuvev/Spawner.h"
#include "games/arena/ZuziDuvev/Wander.h"
#include "games/arena/family/Cast.h"
#include "games/arena/family/Seats.h"

namespace kb::ZuziDuvev {
namespace {

// The rink's floor, inside its wall of ice blocks. Balls are 5 to 6.5 across, a character about 3.
constexpr Vec2 kRink{20, 11};
// Also handed to the camera's fit, the push and the death point, so that these follow the figure's
// size.
constexpr float kCharacterScale = 2.4f;
constexpr Playfield kWalkable{.halfWidth = kRink.x - 0.3f, .halfDepth = kRink.y - 0.3f};
constexpr float kWallFace = 1.2f;       // From the rink's edge to the inner face of its wall.
constexpr float kWallThickness = 1.2f;  // Of its blocks.
constexpr float kWallHeight = 8;        // Well over the balls, which would otherwise roll out.
constexpr float kLargestBall = 6.5f;    // Across.

common::Stage AddStage(Scene& scene) {
    // High enough to see the whole rink, and low enough that the celebration's halved height and tilt still hold the
    // winner in the picture.
    const common::Stage stage = common::AddStage(
        scene, {.cameraPose = common::LookingDownAt({0, 0, 0.6f}, 72, 30), .daylight = {.shadowRadius = 36}});
    std::vector<Vec3> reach;
    // The rink's outline grown by 1.4 on each side, so 42.8 by 24.8, laid flat on the floor as
    // points for the camera to fit in.
    for (const Vec2& point : art::RoundedRectangle((kRink + 1.4f) * 2.0f, 3.5f)) reach.push_back({point.x, 0, point.y});
    common::ZoomToFit(stage.camera, common::WithStandingRoom(reach, kWalkable, kCharacterScale),
                      {.edge = 20, .controls = 125});
    return stage;
}

void AddSounds(Scene& scene) {
    // Each value of Clips has an entry here; a value added there needs one as well.
    arena::AddSoundController<Game>(scene, {.effects = {{Clips::start, "pause"},
                                                        {Clips::snowHit, "snow-hit"},
                                                        {Clips::foot, "step-snow"},
                                                        {Clips::victory, "victory"},
                                                        {Clips::fight, "fight"},
                                                        {Clips::snowballSpawn, "whoosh"},
                                                        {Clips::pat, "snow-pat"},
                                                        {Clips::snowExplode, "snow-burst"},
                                                        {Clips::poof, "poof"},
                                                        {Clips::eliminated, "eliminated"},
                                                        {Clips::snowClash, "bump"}},
                                            .music = {"snow-day", "toy-box"}});
}

void AddFloorAndWalls(Scene& scene) {
    // Half a unit down with a thickness of 1, which puts the top of the floor at 0.
    Object& floor = scene.Add("Ground", {{0, -0.5f, 0}});
    floor.Add<BoxCollider>({.size = {kRink.x * 2 + 12, 1, kRink.y * 2 + 12}}).WithSurface(0.4f, 0);
    floor.Add<Ground>();

    Object& walls = scene.Add("Walls");
    const auto addWall = [&](Vec3 inner, float heading, float length) {
        // `inner` is the middle of its face, which looks along the heading's -x.
        const Quat turn = AngleAxis(heading, kUp);
        // Steps outwards by half the thickness, so that the block's face lies at `inner` and not
        // its centre: the wall whose face is at x 21.2 has its centre at 21.8.
        Object& wall = walls.AddChild("Wall", {inner + turn * kRight * (kWallThickness / 2), {0, heading, 0}});
        wall.Add<BoxCollider>({.size = {kWallThickness, kWallHeight, length}, .centre = {0, kWallHeight / 2, 0}})
            .WithSurface(0.1f, 0.5f);
        wall.Add<Wall>();
    };
    for (const float side : {-1.0f, 1.0f}) {
        // The heading turns the block's +x away from the rink: 0 for the wall at positive x, 180
        // for the one opposite.
        addWall({side * (kRink.x + kWallFace), 0, 0}, side > 0 ? 0 : 180, kRink.y * 2);
        addWall({0, 0, side * (kRink.y + kWallFace)}, side > 0 ? -90 : 90, kRink.x * 2);
        // With side and end both 1 the heading is -45, which points the block's +x outwards along
        // the diagonal.
        for (const float end : {-1.0f, 1.0f}) {
            // The rounded corners, cut straight across.
            addWall({side * (kRink.x + 0.1f), 0, end * (kRink.y + 0.1f)}, Degrees(std::atan2(-end, side)), 8);
        }
    }

    // The posts that stand in the wall burst any ball that hits them.
    Object& posts = scene.Add("Posts");
    const auto addPost = [&](Vec2 at) {
        Object& post = posts.AddChild("Post", {{at.x, 0, at.y}});
        post.Add<CylinderCollider>({.radius = 0.85f, .height = kWallHeight, .centre = {0, kWallHeight / 2, 0}});
        post.Add<Obstacle>();
    };
    for (const float side : {-1.0f, 1.0f}) {
        // At x 21.8, in line with the centre of the wall's block. The post's radius of 0.85 is
        // more than half the block's thickness, 0.6, so it stands out from the wall by 0.25 and a
        // ball can meet it.
        addPost({side * (kRink.x + 1.8f), 0});
        for (const float end : {-1.0f, 1.0f}) {
            addPost(Vec2{side, end} * Vec2{kRink.x * 0.3f, kRink.y + 1.8f});
            // The corner block's face is at 0.1 each way, so this is 0.46 further, or about 0.65
            // along the diagonal. With its radius of 0.85 the post stands out by about 0.2.
            addPost(Vec2{side, end} * (kRink + 0.56f));
        }
    }
}

arena::Seats<Game> AddPlayers(Scene& scene, const common::Stage& stage) {
    BorderPoints& borders = AddBorders(scene, kWalkable);
    const arena::Seats<Game> players = arena::AddSeats<Game>(scene, stage.canvas, borders, common::CornerPoses(12, 6));
    const ControllerPtr cast = arena::CastController<Game>();
    for (const Ref<PlayerController>& player : players) {
        arena::DressSlot<Game>(*player, {.scale = kCharacterScale, .controller = cast});
        arena::AddPush<Game>(*player, kCharacterScale);
        Object& slot = player->object();
        player->pPhysics->crashFX = AddCrashBurst(slot);
        player->pPhysics->deathCloudPFX = AddDeathCloud(slot);
        // PlayDeathPFX moves the cloud to this point, 2.4 above the slot's own origin.
        player->pPhysics->deathPFXFollowTarget = slot.AddChild("DeathPoint", {{0, kCharacterScale, 0}});
    }
    return players;
}

Spawner& AddSpawner(Scene& scene, ObjectPool& balls) {
    // Balls land wholly on the floor, however large.
    const Vec2 spawnHalfSize = kRink - kLargestBall / 2 - 0.3f;
    // The limits come to 16.45 and 7.45: a ball 6.5 across that drops right at the limit reaches
    // 19.7, just inside the rink's 20. Wander is given the same limits.
    BorderPoints& spawnBorders = AddBorders(scene, {.halfWidth = spawnHalfSize.x, .halfDepth = spawnHalfSize.y});
    spawnBorders.object().name = "SpawnBorders";

    Object& object = scene.Add("Spawner");
    object.Add<Wander>({.halfSize = spawnHalfSize, .speed = 7});
    Spawner& spawner = object.Add<Spawner>();
    spawner.spawnBorders = spawnBorders;
    spawner.ballPool = balls;
    return spawner;
}

}  // namespace

void BuildScene(Scene& scene) {
    const common::Stage stage = AddStage(scene);
    // The island takes the same kRink as the colliders, so that what is seen and what is struck
    // agree.
    art::AddFrozenIsland(scene, kRink);
    AddFloorAndWalls(scene);

    AddSounds(scene);
    common::AddInputController<Game>(scene, controls::InputControlsParty);
    const arena::Seats<Game> players = AddPlayers(scene, stage);
    ObjectPool& balls = scene.AddPool("SnowBalls", SnowBallTemplate());
    Spawner& spawner = AddSpawner(scene, balls);

    GameManager& manager = scene.Add("GameManager").Add<GameManager>();
    manager.Players = players;
    manager.ballPool = balls;
    manager.spawner = spawner;
    manager.gui = arena::AddGUIController<Game>(scene, stage, players, "7_ZuziDuvev");
}

}  // namespace kb::ZuziDuvev
