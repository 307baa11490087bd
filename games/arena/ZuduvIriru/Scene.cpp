/*
 * Assembles the arena once, from camera and light to characters and managers. BuildScene passes
 * each result on to the steps that need it: the stage goes to the seats and the interface, the
 * borders to the seats and the level, and the seats to GameManager and the interface. The sizes at
 * the top feed the camera, the scenery and the borders, so what is seen and where one can walk
 * change together. The fence that stops characters is made here from plain boxes, apart from the
 * one that is drawn.
 */
#include "core/BorderPoints.h"
#include "games/arena/ZuduvIriru/GUIController.h"
#include "games/arena/ZuduvIriru/GameManager.h"
#include "games/arena/ZuduvIriru/LevelManager.h"
#include "games/arena/ZuduvIriru/Models.h"
#include "games/arena/ZuduvIriru/Monster.h"
#include "games/arena/ZuduvIriru/PlayerController.h"
#include "games/arena/ZuduvIriru/PlayerMovementController.h"
#include "games/arena/ZuduvIriru/PlayerPhysicsController.h"
#include "games/arena/ZuduvIriru/Setting.h"
#include "games/arena/ZuduvIriru/SoundController.h"
#include "games/arena/family/Seats.h"

namespace kb::ZuduvIriru {
namespace {

// The patch's walkable earth. A character is about 4 tall, a monster 3.5.
constexpr Vec2 kPatch{21, 12};
constexpr float kFenceMargin = 1.6f;  // From the playfield's edge to the fence rails.
// Sets the body's size, the height of the pips and the room the camera leaves for a standing
// character.
constexpr float kCharacterScale = 2.6f;
// These are half sizes, so the playfield is 42 wide and 24 deep.
constexpr Playfield kWalkable{.halfWidth = kPatch.x, .halfDepth = kPatch.y};

common::Stage AddStage(Scene& scene) {
    // So steep and so high that the celebration, at half the height and 5 behind the winner with the same tilt,
    // looks straight down onto the winner.
    const common::Stage stage =
        common::AddStage(scene, {.cameraPose = common::LookingDownAt({0, 0, 0.4f}, 72, 32),
                                 .camera = {.skyTop = Hex(0x1C1F4A), .skyBottom = Hex(0x4B3C78)},
                                 .daylight = {.towardSun = {-0.45f, 0.8f, -0.4f},
                                              .sun = {0.62f, 0.66f, 0.9f},
                                              .sky = {0.36f, 0.34f, 0.62f},
                                              .ground = {0.32f, 0.26f, 0.40f},
                                              .shadowRadius = 34}});
    // The rectangle reaches 21 + 1.6 + 0.6 = 23.2 to each side and 14.2 in depth, which takes in
    // the drawn fence at 22.9 and 13.9. Standing room is added so that characters at the edge are
    // framed whole, not just their feet.
    common::ZoomToFit(stage.camera,
                      common::WithStandingRoom(
                          common::GroundRectangle(kPatch.x + kFenceMargin + 0.6f, kPatch.y + kFenceMargin + 0.6f),
                          kWalkable, kCharacterScale),
                      {.edge = 20, .controls = 125});
    return stage;
}

void AddSounds(Scene& scene) {
    // PlayOnceMaybeRandom may draw any value from zombie1 to zombie4, so each of them needs its
    // sound here. The clips poof and dieSmokeOlme share one.
    arena::AddSoundController<Game>(scene, {.effects = {{Clips::start, "pause"},
                                                        {Clips::death, "knocked-out"},
                                                        {Clips::foot, "step-1"},
                                                        {Clips::victory, "victory"},
                                                        {Clips::fight, "fight"},
                                                        {Clips::zombie1, "monster-1"},
                                                        {Clips::zombie2, "monster-2"},
                                                        {Clips::zombie3, "monster-3"},
                                                        {Clips::zombie4, "monster-4"},
                                                        {Clips::zombieHit, "punch"},
                                                        {Clips::poof, "poof"},
                                                        {Clips::eliminated, "eliminated"},
                                                        {Clips::zombieSlap1, "slap-1"},
                                                        {Clips::zombieSlap2, "slap-2"},
                                                        {Clips::zombieSlap3, "slap-3"},
                                                        {Clips::ZombieEscape, "monster-rise"},
                                                        {Clips::dumanCikma, "smoke-rise"},
                                                        {Clips::dieSmokeOlme, "poof"}},
                                            .music = {"midnight", "barn-dance"},
                                            .effectVolumeIs = common::EffectVolumeIs::CopiedAtStart});
}

// Rails along the four sides, which a character bumps off.
void AddFence(Scene& scene) {
    Object& fence = scene.Add("Fence");
    const auto addRail = [&](Vec3 centre, Vec3 size) {
        Object& rail = fence.AddChild("Rail", {centre});
        // Two high and centred at 1, so the box stands on the ground.
        rail.Add<BoxCollider>({.size = size, .centre = {0, 1, 0}});
        // PlayerPhysicsController looks for this component on what it hits. Without it a rail
        // would still block, but the character would neither stop walking nor be pushed on.
        rail.Add<Obstacle>();
    };
    constexpr float kThickness = 1;
    // The inner faces stand at 22.2 and 13.2, which is 0.7 short of the drawn fence, so a
    // character is stopped before it sinks into the wood.
    const Vec2 inner = kPatch + 1.2f;
    for (const float side : {-1.0f, 1.0f}) {
        // Half a thickness further out, so the inner face and not the middle lies on the line: the
        // side rails span 22.2 to 23.2. The extra 2 in length takes them to 14.2, the outer faces
        // of the other pair, which closes the corners.
        addRail({side * (inner.x + kThickness / 2), 0, 0}, {kThickness, 2, inner.y * 2 + 2});
        addRail({0, 0, side * (inner.y + kThickness / 2)}, {inner.x * 2 + 2, 2, kThickness});
    }
}

arena::Seats<Game> AddPlayers(Scene& scene, const common::Stage& stage, BorderPoints& borders) {
    const arena::Seats<Game> players = arena::AddSeats<Game>(scene, stage.canvas, borders, common::CornerPoses(8, 4));
    // One controller serves all the characters, unlike the material below.
    const ControllerPtr cast = CastController();
    for (const Ref<PlayerController>& player : players) {
        // One for each character. DamageFlash writes to the material's colour, so a shared one
        // would flash everybody at each hit.
        const MaterialPtr body = MakeMaterial();
        arena::DressSlot<Game>(*player, {.scale = kCharacterScale, .controller = cast, .material = body});
        player->material = body;
        player->flashColor = Hex(0xFF7A7A);
        Object& slot = player->object();
        PlayerPhysicsController& physics = *player->pPhysics;
        // 2.3 * 2.6 puts the pips about 6 above the ground, clear of a head at about 4.
        physics.healthBarsParent = AddHealthPips(slot, player->index, 2.3f * kCharacterScale);
        physics.zombieHitPFX = AddMonsterHit(slot);
        physics.deathPFX = AddDeathSmoke(slot);
        physics.dustPFX = AddPipPuff(slot);
    }
    return players;
}

// In the corners and at the ends, away from the seats, which start round the middle with room to run every way. Each
// seat has one corner and one end as near as the others have theirs.
void AddSpawnPoints(Scene& scene) {
    Object& points = scene.Add("SpawnPoints");
    // All six lie within the patch: the ends at 19 leave 2 to its edge, the corners at 18 and 9
    // leave 3 each way.
    for (const Vec2& at : {Vec2{-18, -9}, Vec2{18, -9}, Vec2{18, 9}, Vec2{-18, 9}, Vec2{-19, 0}, Vec2{19, 0}}) {
        points.AddChild("SpawnPoint", {{at.x, 0, at.y}}).Add<SpawnPoints>();
    }
}

LevelManager& AddLevel(Scene& scene, BorderPoints& borders) {
    LevelManager& level = scene.Add("LevelManager").Add<LevelManager>();
    // The level gets templates and not finished objects, so the monsters and their bursts of earth
    // can be made during play.
    level.GhostPref = MonsterTemplate();
    level.ressTurs = RisingEarthTemplate();
    level.borders = borders;
    level.animControllers = MonsterControllers();
    return level;
}

}  // namespace

void BuildScene(Scene& scene) {
    const common::Stage stage = AddStage(scene);
    // Takes the same half size and margin as the camera, so the drawn fence stays inside the view.
    AddPumpkinPatch(scene, kPatch, kFenceMargin);
    AddFence(scene);

    AddSounds(scene);
    common::AddInputController<Game>(scene, controls::InputControlsParty);
    // Made before the seats and the level, because both are given these same borders.
    BorderPoints& borders = AddBorders(scene, kWalkable);
    const arena::Seats<Game> players = AddPlayers(scene, stage, borders);
    AddSpawnPoints(scene);
    scene.Add("GameManager").Add<GameManager>().Players = players;
    // Added before the interface, which is handed a reference to it.
    LevelManager& level = AddLevel(scene, borders);
    arena::AddGUIController<Game>(scene, stage, players, "9_ZuduvIriru").level = level;
}

}  // namespace kb::ZuduvIriru
