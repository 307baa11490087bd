/*
 * Builds the whole snowball arena from the stage to the interface. The stage comes first because
 * its canvas is handed to the seats and to the interface, and the seats exist before the game
 * manager and the interface, which both take them. Floor, straight walls, borders and camera
 * framing follow kFort, but the corners, the cover and the starting places have numbers of their
 * own and have to be moved by hand when it changes. What is seen and what is hit are made
 * separately here, so the two must be kept in agreement.
 */
#include "art/cast/Character.h"
#include "art/effects/Tracks.h"
#include "art/scenery/Layout.h"
#include "core/BorderPoints.h"
#include "core/Wall.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "games/arena/VovuRerod/GUIController.h"
#include "games/arena/VovuRerod/GameManager.h"
#include "games/arena/VovuRerod/Models.h"
#include "games/arena/VovuRerod/PlayerController.h"
#include "games/arena/VovuRerod/PlayerMovementController.h"
#include "games/arena/VovuRerod/PlayerPhysicsController.h"
#include "games/arena/VovuRerod/SoundController.h"
#include "games/arena/family/Cast.h"
#include "games/arena/family/Seats.h"

namespace kb::VovuRerod {
namespace {

// The fort's floor inside its wall. A character is about 4.5 tall; a ball grows from 0.5 to 5 across.
constexpr Vec2 kFort{18, 10};
// Body, lives bar, death point, burning look and footprints follow this number. The points that
// hold the ball, set in DressPlayer, are plain distances and stay where they are when it changes.
constexpr float kCharacterScale = 2.4f;
constexpr float kWallFace = 1.25f;         // From the playfield's edge to the inner face of the fort's wall.
constexpr float kWallHeight = 6;           // Over any ball in flight.
constexpr Vec2 kCornerFace{18.2f, 10.2f};  // Where the inner face of each rounded corner of the wall is furthest in.
// With a physics step of 0.02 s, a ball leaves the hands at 24 a second and crosses the fort in about 1.5 s.
constexpr float kReleaseForce = 1200;

// Short breastworks that a player can duck behind: one across each end, and two that stand off the middle.
struct Cover {
    Vec2 centre;
    // In degrees about the vertical: at 0 the length runs along z, at 90 along x.
    float heading;
    float length;
};
constexpr Cover kCover[] = {
    {{-9.5f, 0}, 0, 5},
    {{9.5f, 0}, 0, 5},
    {{0, 5.2f}, 90, 4.5f},
    {{0, -5.2f}, 90, 4.5f},
};

common::Stage AddStage(Scene& scene) {
    const common::Stage stage =
        common::AddStage(scene, {.cameraPose = common::LookingDownAt({0, 0, 0.8f}, 66, 34),
                                 .camera = {.skyTop = Hex(0x3B2A52), .skyBottom = Hex(0xE0745A)},
                                 .daylight = {.towardSun = {-0.5f, 0.78f, 0.3f},
                                              .sun = {0.86f, 0.66f, 0.42f},
                                              .sky = {0.46f, 0.5f, 0.78f},
                                              .ground = {0.62f, 0.36f, 0.3f},
                                              .shadowRadius = 34}});
    // Frames half-sizes of 18 + 1.25 + 1.4 = 20.65 by 10 + 1.25 + 1.4 = 12.65, so the inner faces
    // of the walls and 1.4 beyond them stay in view.
    common::ZoomToFit(stage.camera, common::GroundRectangle(kFort.x + kWallFace + 1.4f, kFort.y + kWallFace + 1.4f),
                      {.edge = 20, .controls = 125});
    return stage;
}

// Gives each value of Clips its sound, so a new value there belongs here too. Effects take their
// volume once, at the start; footsteps are the exception, through SoundController::FootVolume.
void AddSounds(Scene& scene) {
    arena::AddSoundController<Game>(scene, {.effects = {{Clips::start, "pause"},
                                                        {Clips::snowHit, "snow-hit"},
                                                        {Clips::foot, "step-snow"},
                                                        {Clips::victory, "victory"},
                                                        {Clips::fight, "fight"},
                                                        {Clips::grab, "snow-pat"},
                                                        {Clips::releaseBall, "throw-1"},
                                                        {Clips::snowExplode, "snow-burst"},
                                                        {Clips::poof, "poof"},
                                                        {Clips::eliminated, "eliminated"},
                                                        {Clips::gasExplode, "gas-burst"},
                                                        {Clips::virazoru, "ignite"},
                                                        {Clips::basichit, "whoosh"}},
                                            .music = {"snow-day", "star-run"},
                                            .effectVolumeIs = common::EffectVolumeIs::CopiedAtStart});
}

void AddFloorAndWalls(Scene& scene) {
    Object& floor = scene.Add("Ground", {{0, -0.5f, 0}});
    // The box is 1 thick and centred at -0.5, which puts its top at height 0. It measures 48 by 32
    // and so runs 2.75 past the outer faces of the walls, at 21.25 and 13.25.
    floor.Add<BoxCollider>({.size = {kFort.x * 2 + 12, 1, kFort.y * 2 + 12}}).WithSurface(0.3f, 0.1f);

    // The fort's wall: every ball that reaches it bursts.
    Object& walls = scene.Add("Walls");
    // Takes the point on the ground under the wall's middle; the box is lifted by half its height
    // to stand there. Obstacle is what SnowBall looks for in a collision: without it a ball would
    // raise dust but not burst.
    const auto addWall = [&](Vec3 centre, Vec3 size) {
        Object& wall = walls.AddChild("Wall", {centre});
        wall.Add<BoxCollider>({.size = size, .centre = {0, kWallHeight / 2, 0}}).WithSurface(0.1f, 0.3f);
        wall.Add<Wall>();
        wall.Add<Obstacle>();
    };
    constexpr float kThickness = 2;
    const Vec2 inner = kFort + kWallFace;
    for (const float side : {-1.0f, 1.0f}) {
        // With inner at 19.25 by 11.25, a side wall is centred at 20.25 and fills 19.25 to 21.25.
        // The extra two thicknesses of length make it overlap the end walls, so no gap opens where
        // they meet.
        addWall({side * (inner.x + kThickness / 2), 0, 0}, {kThickness, kWallHeight, inner.y * 2 + 2 * kThickness});
        addWall({0, 0, side * (inner.y + kThickness / 2)}, {inner.x * 2 + 2 * kThickness, kWallHeight, kThickness});
    }
    // The wall's rounded corners, cut straight across where the blocks' inner faces bend.
    for (const float side : {-1.0f, 1.0f}) {
        for (const float end : {-1.0f, 1.0f}) {
            const Vec3 outwards = Normalized(Vec3{side, 0, end});
            const Vec3 face = Vec3{side * kCornerFace.x, 0, end * kCornerFace.y};
            // The box's thickness points outwards and its centre is pushed out by half of that, so
            // that its inner face passes exactly through face.
            Object& corner = walls.AddChild("Corner", {face + outwards * (kThickness / 2), {0, Heading(outwards), 0}});
            // The cut between the straight walls runs from (19.25, 9.15) to (17.15, 11.25), about
            // 3 long. A box of 6 covers it with its ends sunk in those walls; a much shorter one
            // would leave slits.
            corner.Add<BoxCollider>({.size = {6, kWallHeight, kThickness}, .centre = {0, kWallHeight / 2, 0}})
                .WithSurface(0.1f, 0.3f);
            corner.Add<Wall>();
            corner.Add<Obstacle>();
        }
    }

    Object& cover = scene.Add("Cover");
    // All pieces are drawn as one mesh but collide one by one. The same pose serves both, which
    // holds because the parent stands at the origin: moving "Cover" would shift the colliders away
    // from the picture.
    art::MeshBuilder mesh(20);
    for (const Cover& piece : kCover) {
        const Pose pose{art::OnGround(piece.centre), {0, piece.heading, 0}};
        Object& block = cover.AddChild("Breastwork", pose);
        block.Add<BoxCollider>({.size = {1.3f, 2.2f, piece.length}, .centre = {0, 1.1f, 0}}).WithSurface(0.1f, 0.3f);
        block.Add<Obstacle>();
        AddSnowWall(mesh, piece.length, pose);
    }
    art::AddScenery(scene, "CoverBlocks", mesh.Build());
}

// Turns a bare seat into a snowball player and fills in the references that its physics and
// movement controllers work with. Everything hangs on the slot, and so moves and turns with the
// player.
void DressPlayer(PlayerController& player) {
    Object& slot = player.object();
    // The slot's own animator bobs the hearts; the character's, the second one, acts.
    slot.Add<Animator>(LivesBobController());
    Object& character = arena::DressSlot<Game>(
        player, {.scale = kCharacterScale, .shape = arena::BodyShape::Box, .controller = CastController()});
    character.Add<Rig>({.layers = {{"Carry", art::clips::Carry(), 0}}});
    player.livesCountParentCanvas = AddLivesBar(slot, player.index, 2.6f * kCharacterScale);

    PlayerPhysicsController& physics = *player.pPhysics;
    physics.BallPref = SnowBallTemplate();
    // Replaces the controller's default of 50, which would give a ball a speed of just 1 in a
    // physics step of 0.02 s.
    physics.ballReleaseForce = kReleaseForce;
    physics.BallParentStartPos = slot.AddChild("BallStart", {{0, 1.6f, 2.1f}});
    physics.BallParentEndPos = slot.AddChild("BallEnd", {{0, 5.2f, 4.4f}});
    // Begins at the same place as BallStart. From there to BallEnd it is 3.6 up and 2.3 forward,
    // which makes room for the growing ball.
    physics.BallParent = slot.AddChild("BallParent", {{0, 1.6f, 2.1f}});
    physics.crashFX = AddCrashBurst(slot);
    physics.poofFX = AddHitPoof(slot);
    physics.deathCloudPFX = AddDeathCloud(slot);
    // At height 2.4, about the middle of the body.
    physics.deathPFXFollowTarget = slot.AddChild("DeathPoint", {{0, kCharacterScale, 0}});
    physics.fireCharchter = AddBurningLook(slot, kCharacterScale);
    player.flashColor = Hex(0xFF8A7A);

    ParticleSystem& prints = art::AddFootprints(slot, {.scale = kCharacterScale * 0.6f, .color = Hex(0x8FB0DC)});
    player.pMovement->footsteps = prints.object().Add<arena::PlayerFootsteps>();
    // Both distances grow with the body: 0.9 * 2.4 = 2.16 and 0.22 * 2.4 = 0.528.
    player.pMovement->footsteps->delta = 0.9f * kCharacterScale;
    player.pMovement->footsteps->gap = 0.22f * kCharacterScale;
}

arena::Seats<Game> AddPlayers(Scene& scene, const common::Stage& stage) {
    BorderPoints& borders = AddBorders(scene, {.halfWidth = kFort.x, .halfDepth = kFort.y});
    // The starting places, 14 and 6.5 from the middle, lie inside the borders at 18 and 10, and
    // the borders lie 1.25 inside the walls.
    const arena::Seats<Game> players =
        arena::AddSeats<Game>(scene, stage.canvas, borders, common::CornerPoses(14, 6.5f));
    for (const Ref<PlayerController>& player : players) DressPlayer(*player);
    return players;
}

}  // namespace

void BuildScene(Scene& scene) {
    const common::Stage stage = AddStage(scene);
    AddSnowFortCrater(scene, kFort);
    AddFloorAndWalls(scene);

    AddSounds(scene);
    common::AddInputController<Game>(scene, controls::InputControlsParty);
    const arena::Seats<Game> players = AddPlayers(scene, stage);
    scene.Add("GameManager").Add<GameManager>().Players = players;
    arena::AddGUIController<Game>(scene, stage, players, "10_VovuRerod");
}

}  // namespace kb::VovuRerod
