/*
 * Builds the whole game scene in code, with BuildScene as the way in. It sets up the stage, sounds
 * and input, then the corridor, the chairs and the camera mover, and last the manager and the GUI,
 * handing what the earlier steps made to the later ones. Models.cpp supplies what is seen, and the
 * colliders are added here from the same course constants. The names, layers and marker components
 * given here are what PlayerPhysicsController looks for when a chair hits, crosses or stops on
 * something, so they have to change together.
 */
#include <fmt/core.h>

#include "art/effects/Bursts.h"
#include "art/effects/Festive.h"
#include "art/ui/Widgets.h"
#include "core/Wall.h"
#include "engine/physics/Collider.h"
#include "games/common/Stage.h"
#include "games/table/Sliders/Course.h"
#include "games/table/Sliders/GUIController.h"
#include "games/table/Sliders/GameManager.h"
#include "games/table/Sliders/Models.h"
#include "games/table/Sliders/MovementController.h"
#include "games/table/Sliders/PlayerController.h"
#include "games/table/Sliders/PlayerPhysicsController.h"
#include "games/table/Sliders/SoundController.h"
#include "games/table/family/Seats.h"

namespace kb::Sliders {
namespace {

// Serves both as the stage's opening view and as the first camera target, so the camera returns to
// the view it began with.
constexpr Pose kCameraStart{{0, 13.38f, -11.01f}, {43.772f, 0, 0}};
// Further down the corridor for the middle and the target, so that the chair stays in view as it slides.
constexpr Pose kCameraTargets[] = {kCameraStart, {{0, 14, 3}, {48, 0, 0}}, {{0, 15, 17}, {52, 0, 0}}};

// A chair keeps its speed well on the carpet: a middling pull reaches the target, a full one runs off the end.
constexpr BodySettings kChairBody{
    .mass = 1, .drag = 0.05f, .angularDrag = 1.5f, .frozenRotation = {.x = true, .z = true}, .continuous = true};
constexpr float kCarpetFriction = 0.5f;
constexpr float kChairBounce = 0.35f;
constexpr float kWallBounce = 0.5f;

// Must equal the constants of the same names in Models.cpp, which draw the walls that these
// colliders stand for.
constexpr float kWallHeight = 1.2f;
constexpr float kWallThickness = 0.5f;

Object& AddStage(Scene& scene) {
    const common::Stage stage =
        common::AddStage(scene, {.cameraPose = kCameraStart,
                                 .camera = {.fieldOfView = 70, .nearPlane = 1, .farPlane = 120},
                                 .daylight = {.towardSun = {-0.45f, 0.85f, -0.3f}, .shadowRadius = 30}});
    return stage.canvas;
}

void AddSounds(Scene& scene) {
    // Ties the clip names that the controllers play to their sounds. A few don't explain
    // themselves: `ucus` is played over the ramp, `aww` for a stop outside the zones and `cheer2`
    // for a stop on one.
    common::AddSoundController<Game>(scene, {.effects = {{Clips::start, "pause"},
                                                         {Clips::cheer, "crowd-cheer"},
                                                         {Clips::fight, "fight"},
                                                         {Clips::hit, "bonk"},
                                                         {Clips::throw_fx, "whoosh"},
                                                         {Clips::bump, "bump"},
                                                         {Clips::roll, "roll"},
                                                         {Clips::picker_tick, "tick"},
                                                         {Clips::picker_selected, "chosen"},
                                                         {Clips::pull, "stretch"},
                                                         {Clips::cheer2, "crowd-yay"},
                                                         {Clips::aww, "crowd-aww"},
                                                         {Clips::scream, "scream"},
                                                         {Clips::next_level, "round-over"},
                                                         {Clips::chair_touch, "clack"},
                                                         {Clips::cone_touch, "cone"},
                                                         {Clips::ucus, "whee"},
                                                         {Clips::selectPlayer, "confirm"},
                                                         {Clips::draw, "draw"}},
                                             .music = {"toy-box", "rush-hour"}});
}

// `centre` places the object and the collider sits around it, so a floor with its top at 0 needs a
// centre half its height below.
Object& AddBox(Object& parent, std::string name, Vec3 centre, Vec3 size, float friction, float bounce) {
    Object& box = parent.AddChild(std::move(name), {centre});
    box.Add<BoxCollider>({.size = size}).WithSurface(friction, bounce);
    return box;
}

// The finger's ray passes through whatever stands on the floor, so that a pull ends where the finger is on the carpet.
void AddWall(Object& parent, Vec3 centre, Vec3 size) {
    // The low friction lets a chair glide along the wall, and the bounce sends it back into the
    // corridor on a square hit.
    Object& wall = AddBox(parent, "Wall", centre, size, 0.05f, kWallBounce);
    wall.layer = kIgnoreCastsLayer;
    // The marker that OnCollisionEnter tests for before it plays the bump and the dust.
    wall.Add<Wall>();
}

void AddSideWalls(Object& parent, float from, float to) {
    for (const float side : art::kSides) {
        // The same centre and size as AddSideWall in Models.cpp, with the inner face at
        // kHalfWidth.
        AddWall(parent, {side * (kHalfWidth + kWallThickness / 2), kWallHeight / 2, (from + to) / 2},
                {kWallThickness, kWallHeight, to - from});
    }
}

// The floor in three stages, the target's zones over it, the walls every round has and the fall beyond the end.
void AddCorridor(Scene& scene) {
    Object& corridor = scene.Add("Corridor");
    art::AddModel(corridor, "Model", CorridorMesh()).Get<MeshRenderer>()->isStatic = true;
    // Four edges make three stages: stage 1 runs from borders[1] to borders[2].
    const float borders[] = {kCourseStart, kStageBorders[0], kStageBorders[1], kCourseEnd};
    for (int stage = 0; stage < 3; ++stage) {
        const float from = borders[stage], to = borders[stage + 1];
        // The top is at -0.3 + 0.3 = 0, the height of the carpet, and the boxes meet edge to edge,
        // so a chair slides from one stage to the next without a step.
        AddBox(corridor, fmt::format("Stage{}", stage), {0, -0.3f, (from + to) / 2}, {2 * kHalfWidth, 0.6f, to - from},
               kCarpetFriction, 0)
            .Add<StagePlane>({.stageNr = stage});
    }
    AddSideWalls(corridor, kCourseStart, kStageBorders[1]);
    AddWall(corridor, {0, kWallHeight / 2, kCourseStart - kWallThickness / 2},
            {2 * kHalfWidth + 2 * kWallThickness, kWallHeight, kWallThickness});

    // Thin discs, the inner ones higher, so that a ray down meets the innermost zone under it first. Casts from the
    // camera and the stage watch pass through them.
    for (int zone = 0; zone < std::ssize(kZones); ++zone) {
        Object& target = corridor.AddChild(fmt::format("Target{}", kZones[zone].value),
                                           {kTargetCentre + Vec3{0, 0.02f + 0.02f * static_cast<float>(zone), 0}});
        target.layer = kIgnoreCastsLayer;
        // As triggers the discs don't hold the chair up or jolt it at their rims; they are there
        // to be found by a ray.
        target.Add<CylinderCollider>({.radius = kZones[zone].radius, .height = 0.01f}).AsTrigger();
        target.Add<Target>({.value = kZones[zone].value});
    }

    // Below the course: a chair that leaves it screams as it drops, and stops dead on the floor beneath.
    Object& fall = scene.Add("Fall");
    // The volume reaches from -2.4 to -0.8, below the underside of the stages at -0.6, so a chair
    // still on the course doesn't touch it.
    fall.AddChild("Drop", {{0, -1.6f, 17}}).Add<BoxCollider>({.size = {60, 1.6f, 80}}).AsTrigger();
    fall.Child(0).Add<FallPlane>();
    // The solid floor's top is at -2.7, under the drop, so a falling chair passes the trigger
    // first and then lands. Its FallPlane makes OnCollisionEnter take the chair's speed away.
    AddBox(fall, "Floor", {0, -3.2f, 17}, {60, 1, 80}, 1, 0).Add<FallPlane>();

    Object& bench = scene.Add("Bench");
    art::AddModel(bench, "Model", BenchMesh()).Get<MeshRenderer>()->isStatic = true;
    // Matches the slab of BenchMesh. It has no StagePlane, so standing here counts as no stage.
    AddBox(bench, "Floor", {8.6f, -0.3f, 1.2f}, {5, 0.6f, 11}, 1, 0);
}

Object& AddCone(Object& parent, Vec3 at) {
    Object& cone = parent.AddChild("Cone", {at});
    cone.layer = kIgnoreCastsLayer;
    art::AddModel(cone, "Model", ConeMesh());
    // The centre at half the height stands the collider on the floor. The cone has no RigidBody,
    // so it is an obstacle that the chair bounces off, not one it pushes along.
    cone.Add<CylinderCollider>({.radius = 0.5f, .height = 1.5f, .centre = {0, 0.75f, 0}}).WithSurface(0.1f, 0.6f);
    cone.Add<Cone>();
    return cone;
}

// A hump across the corridor: up, over a flat crest and down again, with confetti cannons at its sides.
void AddRamp(Object& parent, GameManager& manager, float z, float width) {
    constexpr float kLength = 8, kHeight = 0.4f;
    Object& ramp = parent.AddChild("Ramp", {{0, 0, z}});
    art::AddModel(ramp, "Model", RampMesh(width, kLength, kHeight));
    // The length and angle of one sloping face, from a rise of 0.4 over a run of 8 / 3 = 2.67:
    // about 2.70 long at 8.5 degrees.
    const float slope = Length(Vec2{kLength / 3, kHeight});
    const float angle = Degrees(std::atan2(kHeight, kLength / 3));
    for (const float side : art::kSides) {
        // Each face is centred halfway along its third of the ramp, at z = -2.67 and 2.67, and
        // halfway up. Taking off 0.15, half the box's thickness, brings its upper side to the
        // drawn slope. The sign of the angle makes one face climb and the other descend.
        Object& face = ramp.AddChild("Slope", {{0, kHeight / 2 - 0.15f, side * kLength / 3}, {side * angle, 0, 0}});
        face.Add<BoxCollider>({.size = {width, 0.3f, slope}}).WithSurface(kCarpetFriction, 0);
    }
    // The top comes to 0.4 - 0.15 + 0.15 = 0.4, level with the drawn crest.
    AddBox(ramp, "Crest", {0, kHeight - 0.15f, 0}, {width, 0.3f, kLength / 3}, kCarpetFriction, 0);
    // The trigger fills the space from the crest to 1 above it. OnTriggerEnter knows it by this
    // name.
    Object& trigger = ramp.AddChild("Rampas", {{0, kHeight + 0.5f, 0}});
    trigger.Add<BoxCollider>({.size = {width, 1, kLength / 3}}).AsTrigger();
    trigger.layer = kIgnoreCastsLayer;

    Object& left = parent.AddChild("ConfetiRampa", {{-kHalfWidth - 0.5f, 0, z}});
    art::AddConfetti(left, {.scale = 0.7f, .playOnWake = true});
    Object& right = parent.AddChild("ConfetiRampa2", {{kHalfWidth + 0.5f, 0, z}});
    art::AddConfetti(right, {.scale = 0.7f, .playOnWake = true});
    // Both cannons are made to play on waking but start inactive, so they stay quiet until a chair
    // enters the trigger and switches them on.
    left.SetActive(false);
    right.SetActive(false);
    // The manager carries the references because the chair that sets the cannons off reaches them
    // through it.
    manager.ConfetiRampa = left;
    manager.ConfetiRampa2 = right;
}

// Three rounds, three offices: cones in the first, the ramp in the second, and open sides to the target in the third.
std::vector<Ref<Object>> AddSceneries(Scene& scene, GameManager& manager) {
    std::vector<Ref<Object>> rounds;
    for (int round = 0; round < 3; ++round) {
        Object& scenery = scene.Add(fmt::format("Round{}", round + 1));
        art::AddModel(scenery, "Office", OfficeMesh(round)).Get<MeshRenderer>()->isStatic = true;
        if (round < 2) {
            art::AddModel(scenery, "FarWalls", FarWallsMesh()).Get<MeshRenderer>()->isStatic = true;
            // Goes with the FarWalls mesh above: a round needs both or neither, or its walls would
            // be unseen or without substance.
            AddSideWalls(scenery, kStageBorders[1], kCourseEnd);
        }
        // The order is the order of the rounds, and the lines below reach the sceneries by that
        // index.
        rounds.push_back(scenery);
    }
    AddCone(*rounds[0], {-2.4f, 0, 4.5f});
    AddCone(*rounds[0], {2.9f, 0, 7.5f});
    AddCone(*rounds[0], {-3.2f, 0, 19});
    // At z = 4.5 and 8 long, the ramp covers 0.5 to 8.5 across the full width, so there is no way
    // round it.
    AddRamp(*rounds[1], manager, 4.5f, 2 * kHalfWidth);
    AddCone(*rounds[1], {3.4f, 0, 17.5f});
    AddCone(*rounds[2], {-1.7f, 0, 5});
    AddCone(*rounds[2], {1.7f, 0, 5});
    AddCone(*rounds[2], {0, 0, 19.5f});
    // The first round's scenery alone starts active. The colliders hang under the sceneries, so
    // switching one off takes its obstacles away with it.
    for (int round = 1; round < 3; ++round) rounds[round]->SetActive(false);
    return rounds;
}

void AddChair(Scene& scene, PlayerController& player) {
    const int seat = player.index;
    Object& chair = player.object();
    // Seats count from 0 and names from 1: seat 0 is "P1Player". IsChair compares against these
    // exact names.
    chair.name = fmt::format("P{}Player", seat + 1);
    // Keeps default casts off the chair. Otherwise WatchStage's ray, which starts just 0.2 above
    // the chair's origin, could meet the chair itself in place of the floor.
    chair.layer = kIgnoreCastsLayer;
    // The body goes on before PlayerPhysicsController, which fetches it when it wakes.
    chair.Add<RigidBody>(kChairBody);
    chair.Add<CapsuleCollider>({.radius = kChairRadius, .height = kChairHeight, .centre = {0, kChairHeight / 2, 0}})
        .WithSurface(kCarpetFriction, kChairBounce);
    chair.Add<PlayerPhysicsController>();
    AddChairLooks(chair, seat);
    // Gives every chair its own rolling sound, from 0.9 for seat 0 to 1.2 for seat 3.
    player.roolSFXPitch = 0.9f + 0.1f * static_cast<float>(seat);

    // Starts at scale zero, which hides it until ShowTurnIndicator grows it to 1.
    Object& arrow = chair.AddChild("TurnIndicator", {.scale = kZero});
    art::AddModel(arrow, "Model", TurnArrowMesh(seat), {{0, -2.6f, 0}}).Get<MeshRenderer>()->castsShadow = false;
    player.turnIndicator = arrow;

    // The dust belongs to the scene and not to the chair, so a puff stays at the point of impact
    // while the chair slides on.
    Object& dust = scene.Add(fmt::format("Dust{}", seat + 1));
    art::AddDust(dust, {.scale = 0.4f});
    player.dustGO = dust;
    // As a child of the chair, this spot travels with it, 2.8 above its origin.
    Object& numbers = chair.AddChild("NumberSpot", {{0, 2.8f, 0}});
    player.nrParticleSpawnPositon = numbers;
}

table::Seats<Game> AddPlayers(Scene& scene, Object& canvas) {
    PerSeat<Pose> starts;
    // Where ResetPlayer brings the chairs back to: spread across the start, behind the shot line.
    constexpr float kStartX[] = {-3.6f, -1.2f, 1.2f, 3.6f};
    // The seats stand 2.4 apart and evenly about the middle. PlayerPhysicsController records these
    // places when it starts, and ResetPlayer uses the recorded ones.
    for (int seat = 0; seat < kSeatCount; ++seat) starts[seat] = {{kStartX[seat], 0, -4.2f}};
    const table::Seats<Game> players = table::AddSeats<Game>(scene, canvas, starts, table::CornerStyle::WithScore);
    for (const Ref<PlayerController>& player : players) AddChair(scene, *player);
    return players;
}

MovementController& AddMover(Scene& scene) {
    MovementController& mover = scene.Add("MovementController").Add<MovementController>();
    mover.indicator = table::AddAimIndicator(scene, 0.55f, {.bands = {{3.3f, 4.3f, 5.0f}}, .turnRate = 100});
    mover.pullVolume = 0.2f;
    Object& targets = scene.Add("CamTargets");
    // The targets are added in stage order, since MovementController finds them by index.
    for (const Pose& pose : kCameraTargets) mover.camTarget.push_back(targets.AddChild("CamTarget", pose));
    return mover;
}

std::vector<Ref<ParticleSystem>> AddNumberEffects(Scene& scene) {
    Object& effects = scene.Add("NumberEffects");
    // The order must agree with NumberEffectFor: entry 0 for 25, entry 1 for 50, and entry 2 for
    // both 75 and 100.
    return {art::AddSparkle(effects.AddChild("Score25"), {.scale = 0.8f}),
            art::AddSparkle(effects.AddChild("Score50"), {.scale = 1.3f}),
            art::AddConfetti(effects.AddChild("Score75"), {.scale = 0.6f})};
}

// The arrows bobbing over the target.
std::vector<Ref<Object>> AddArrows(Scene& scene) {
    std::vector<Ref<Object>> arrows;
    for (const float side : art::kSides) {
        // kZones starts with the outermost zone, so its radius plus 1 sets the arrows just outside
        // the target. The object is 6 up and its model hangs 5 below it, about 1 above the target.
        Object& arrow = scene.Add("Arrow", {kTargetCentre + Vec3{side * (kZones[0].radius + 1), 6, 0}});
        art::AddModel(arrow, "Model", TurnArrowMesh(side < 0 ? 0 : 1), {{0, -5, 0}, kZero, Vec3(1.3f)});
        arrow.Add<ArrowRoutine>();
        arrows.push_back(arrow);
    }
    return arrows;
}

// Returns the outer element, with the card and title beneath it, so that moving, scaling or hiding
// the banner takes them all along.
Object& AddBanner(Object& canvas, std::string name, std::string title, Vec2 position) {
    Object& banner = ui::AddElement(canvas, std::move(name), position, {.size = {700, 220}});
    Object& card = art::AddCard(banner, "Card", {.size = {700, 220}, .skin = art::kOrangeSkin, .cornerRadius = 60});
    art::AddTitle(card, std::move(title), {.position = {0, 10}, .size = 96, .width = 640});
    return banner;
}

// The GUI controller's own panels, which lie under the pause and end panel.
struct Panels {
    Ref<Object> BackGroundBg, NewRoundPanel, DrawYazisi, DrawPartical, ElPanel;
    PerSeat<Ref<Object>> hands;
    Ref<ui::Text> roundText;

    void GiveTo(GUIController& gui) const {
        gui.BackGroundBg = BackGroundBg;
        gui.NewRoundPanel = NewRoundPanel;
        gui.roundText = roundText;
        gui.DrawYazisi = DrawYazisi;
        gui.DrawPartical = DrawPartical;
        gui.ElPanel = ElPanel;
        // The hands are stored by seat and the GUI names them by colour, so this relies on the
        // seats being red, blue, green and yellow in that order.
        gui.ElPanelRed = hands[0];
        gui.ElPanelBlue = hands[1];
        gui.ElPanelGreen = hands[2];
        gui.ElPanelYellow = hands[3];
    }
};

Panels AddPanels(Scene& scene, Object& canvas) {
    Panels gui;
    Object& backdrop = ui::AddCover(canvas, "BackGroundBg");
    art::AddDim(backdrop, 0.35f);
    backdrop.SetActive(false);
    gui.BackGroundBg = backdrop;

    // The title is left empty, as the text is reached through roundText. The banner waits
    // inactive, 1500 away from the anchor's height.
    Object& round = AddBanner(canvas, "NewRoundPanel", "", {0, 1500});
    gui.roundText = round.GetInChildren<ui::Text>();
    round.SetActive(false);
    gui.NewRoundPanel = round;

    Object& draw = AddBanner(canvas, "DrawYazisi", "DRAW!", {0, 120});
    // Unlike the round banner, this one stays active and is hidden by a zero scale, so it takes
    // scaling and not SetActive to show it.
    draw.SetLocalScale(0);
    gui.DrawYazisi = draw;
    Object& drawParticles = scene.Add("DrawPartical", {kShotPosition + Vec3{0, 1, 6}});
    art::AddConfetti(drawParticles, {.scale = 1.2f, .playOnWake = true});
    // It plays on waking, so it is kept inactive until it is wanted.
    drawParticles.SetActive(false);
    gui.DrawPartical = drawParticles;

    Object& hint = ui::AddElement(canvas, "ElPanel", {0, -250}, {.size = {520, 150}});
    Object& face = art::AddCard(hint, "Card", {.size = {520, 150}});
    art::AddLabel(face, "PULL BACK, LET GO", {.position = {40, 0}, .size = 40, .width = 380});
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // All four hands share one place on the card and start inactive. Switching one on shows
        // the hint in that seat's colour.
        ui::Image& image = art::AddShape(face, "Hand", {-190, 0}, {96, 96}, {.sprite = {"sprites/tap-hand.png"}});
        image.color = art::kSeats[seat].color;
        Object& hand = image.object();
        hand.name = fmt::format("ElPanel{}", art::kSeats[seat].colorName);
        hand.SetActive(false);
        gui.hands[seat] = hand;
    }
    hint.SetActive(false);
    gui.ElPanel = hint;
    return gui;
}

}  // namespace

// The order matters. The players need the canvas, the manager needs the players, and AddSceneries
// writes the ramp's confetti into the manager. The panels go onto the canvas before the GUI
// controller's own, which are drawn over them.
void BuildScene(Scene& scene) {
    Object& canvas = AddStage(scene);
    AddSounds(scene);
    common::AddInputController<Game>(scene, controls::InputControlSliders);
    AddCorridor(scene);
    const table::Seats<Game> players = AddPlayers(scene, canvas);
    AddMover(scene);

    GameManager& manager = scene.Add("GameManager").Add<GameManager>();
    manager.Players = players;
    // Equal to the number of sceneries that AddSceneries makes.
    manager.maxRoundCount = 3;
    manager.roundScenesGOs = AddSceneries(scene, manager);
    manager.nrConfettiPFX = AddNumberEffects(scene);
    manager.defColors = {art::kWhite, art::kCream};
    for (const Ref<PlayerController>& player : players) {
        // Both lists go by the player's own index, so they stay right whatever order the players
        // come in.
        manager.panels[player->index] = player->turnPanel;
        // The text's parent is taken, so that what surrounds the number goes along with it.
        manager.scores[player->index] = player->scoreText->object().Parent();
    }
    const std::vector<Ref<Object>> arrows = AddArrows(scene);
    const Panels panels = AddPanels(scene, canvas);

    GUIController& gui = table::AddTurnGUIController<Game>(
        scene, canvas, "14_Skaters", manager,
        {.roulette = {.mostTicks = 10}, .tickVolume = 0.75f, .chosenClip = Clips::selectPlayer});
    gui.Oklar = arrows;
    // The panels were made before the controller existed, so their references are handed over
    // here.
    panels.GiveTo(gui);
}

}  // namespace kb::Sliders
