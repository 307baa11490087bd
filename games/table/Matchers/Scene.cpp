/*
 * Puts the whole match together: stage, sounds, input, table, rim triggers, seats, managers and
 * the final confetti. BuildScene makes the canvas first because the seats hang their badges on it,
 * and the seats before the GameManager that receives them. Parts are joined partly by references
 * set here and partly by names and child order that other classes rely on, so a renamed or
 * reordered object can break play without an error here. The toys themselves are only described,
 * in a template that the LevelManager holds.
 */
#include <fmt/core.h>

#include <array>

#include "art/effects/Bursts.h"
#include "art/effects/Festive.h"
#include "art/scenery/Layout.h"
#include "art/ui/SeatWidgets.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "games/common/Slots.h"
#include "games/common/Stage.h"
#include "games/table/Matchers/GUIController.h"
#include "games/table/Matchers/GameManager.h"
#include "games/table/Matchers/Hatch.h"
#include "games/table/Matchers/InputController.h"
#include "games/table/Matchers/LevelManager.h"
#include "games/table/Matchers/Models.h"
#include "games/table/Matchers/Movable.h"
#include "games/table/Matchers/PlayerController.h"
#include "games/table/Matchers/PlayerPhysicsController.h"
#include "games/table/Matchers/SoundController.h"
#include "games/table/Matchers/TouchCont.h"

namespace kb::Matchers {
namespace {

// Straight down, and square to the table, so that the table's point under a finger is the finger's own x and z.
constexpr float kCameraHeight = 40;

// Twelve kinds of four make 48 toys, just as many as PileTemplate has places. A higher count needs
// more places there too.
constexpr int kToysOfAKind = 4;  // Two pairs of each of the twelve kinds.
constexpr int kToyLayer = 8;

// Light enough to fling, heavy enough that a toy thrown back out of a slot lands near the middle of the table.
constexpr BodySettings kToyBody{.mass = 4, .drag = 0.4f, .angularDrag = 0.8f};

// Seats stand at the table's left and right edges: at its corners for three or four, facing each other for two.
constexpr float kSeatX = 20.5f;
// With the tray's half depth of 4.4, a seat covers 2.9 to 11.7 on its side of the middle line,
// which leaves a gap of 5.8 between neighbours and stays inside the table's 15.
constexpr float kSeatZ = 7.3f;
constexpr float kDropZoneHeight = 14;

// In seat order. The spelling matters, capital letter included, because the names are looked up.
constexpr std::array<const char*, kSeatCount> kConfettiNames{"red", "blue", "green", "Yellow"};

Object& AddStage(Scene& scene) {
    const common::Stage stage =
        common::AddStage(scene, {.cameraPose = {{0, kCameraHeight, 0}, {90, 0, 0}},
                                 .camera = {.orthographic = true, .nearPlane = 1, .farPlane = 80},
                                 .daylight = {.towardSun = {-0.45f, 0.8f, -0.4f}, .shadowRadius = 34}});
    // Fits the table and a margin of 0.8 on each side, 27.8 by 15.8 from the middle, so a change
    // to the table's size carries over to the view.
    common::ZoomToFit(stage.camera, common::GroundRectangle(kTableHalfWidth + 0.8f, kTableHalfDepth + 0.8f),
                      {.edge = 34, .controls = 0});
    return stage.canvas;
}

void AddSounds(Scene& scene) {
    // The toys and seats play their sounds by these clip names, so a clip that they use needs an
    // entry here.
    common::AddSoundController<Game>(scene, {.effects = {{Clips::start, "pause"},
                                                         {Clips::cheer, "crowd-cheer"},
                                                         {Clips::fight, "fight"},
                                                         {Clips::grab, "grab"},
                                                         {Clips::put, "pop"},
                                                         {Clips::match, "score"},
                                                         {Clips::hacth_pull, "hatch"},
                                                         {Clips::drop, "drop"},
                                                         {Clips::unmatch, "wrong"},
                                                         {Clips::led_tick, "tick"},
                                                         {Clips::led_pop, "blip"}},
                                             .music = {"toy-box", "picnic", "barn-dance"}});
}

// Toys that come off the table's top or bottom edge are drawn back towards the middle.
void AddRimPulls(Scene& scene) {
    // Movable looks this object up by name and draws toys to its position, a little above the
    // table.
    scene.Add("Center", {{0, 1.5f, 0}});
    for (const float side : art::kSides) {
        // Each strip lies just inside the edge, from 13 to 15 in depth and from 0 to 10 in height.
        // Movable compares the name, so it must stay as it is.
        Object& rim = scene.Add("direk", {{0, 5, side * (kTableHalfDepth - 1)}});
        rim.layer = kIgnoreCastsLayer;
        // The width is 2 * (20.5 - 6.5 - 1) = 26, so the strip ends at 13, one unit short of the
        // trays that begin at 14. As a trigger it reports toys without stopping them.
        rim.Add<BoxCollider>({.size = {2 * (kSeatX - kTrayIn - 1), 10, 2}}).AsTrigger();
    }
}

// A toy of one kind, with a name of its own: the finger that it follows is found by name.
void BuildToy(Object& toy, const ToyKind& kind, int itemID) {
    toy.tag = kMatchGameObjectTag;
    toy.layer = kToyLayer;
    // The kind's mesh and collider are made for a scale of 1, and both grow with the toy. Movable
    // sets a free toy back to this same scale.
    toy.SetLocalScale(Movable::kFreeScale);
    toy.Add<RigidBody>(kToyBody);
    kind.addCollider(toy);
    art::AddModel(toy, "Model", kind.mesh);
    Movable& movable = toy.Add<Movable>();
    // All four copies of a kind share this number, and CheckMatch compares nothing else.
    movable.itemID = itemID;
    movable.defScale = Vec3(Movable::kFreeScale);
    // The drop zone uses this component without testing for it, so no toy may go without one.
    toy.Add<TouchCont>();
}

// The heap is built on one side of the root, so that it lands in the middle of the table whichever way it is turned.
Template PileTemplate() {
    // The kinds are made once, when the template is, and the captured list serves every pile built
    // from it.
    return {"bigObjectsPref 2", [kinds = ToyKinds()](Object& pile) {
                pile.Add<AllObjeSet>();
                // Two layers of toys a little apart, which settle into one heap without starting inside each other.
                constexpr int kColumns = 6, kRows = 4, kLayers = 2;
                std::vector<int> places(kColumns * kRows * kLayers);
                for (int i = 0; i < std::ssize(places); ++i) places[i] = i;
                // Shuffling the places and not the toys scatters the copies of a kind, while each
                // place is still used once.
                random::Game().Shuffle(places);
                int next = 0;
                for (int kind = 0; kind < std::ssize(kinds); ++kind) {
                    for (int copy = 0; copy < kToysOfAKind; ++copy) {
                        // More toys than places would make at() throw instead of reading past the
                        // end.
                        const int place = places.at(next++);
                        // Place 31 is cell 7 of layer 1, which is column 1 of row 1. Before the
                        // random shift that puts it at x = -kPileX - 5.85 + 0.95, z = -2.2 + 1.1
                        // and y = 5.5.
                        const int cell = place % (kColumns * kRows), layer = place / (kColumns * kRows);
                        // The layers are 1.9 apart here and 2.2 in z, about half a cell each way,
                        // so the upper toys start over the gaps between the lower ones.
                        const float x = -LevelManager::kPileX + (cell % kColumns - 2.5f) * 3.9f +
                                        (layer - 0.5f) * 1.9f + random::Float(-0.3f, 0.3f);
                        const float z =
                            (cell / kColumns - 1.5f) * 4.4f + (layer - 0.5f) * 2.2f + random::Float(-0.3f, 0.3f);
                        const float y = 2.1f + 3.4f * static_cast<float>(layer);
                        const float heading = random::Float(0, 360);
                        // Names count from 1 while itemID counts from 0: the first copy of kind 0
                        // is Toy1_1. Kind and copy together keep each name unique within the pile.
                        Object& toy =
                            pile.AddChild(fmt::format("Toy{}_{}", kind + 1, copy + 1), {{x, y, z}, {0, heading, 0}});
                        BuildToy(toy, kinds[kind], kind);
                    }
                }
            }};
}

// Centres the six lamps on the seat's middle line, from -3.125 to 3.125 in steps of 1.25. The
// seat's defColor must be set before the call, since the lamp's material starts with it.
Ref<Animator> AddScoreLight(Object& seat, PlayerController& player, int light) {
    Object& lamp = seat.AddChild(fmt::format("ScoreLight{}", light + 1),
                                 {{kLightOut, kTrayTop + 0.2f, (light - 2.5f) * kLightSpacing}});
    Object& model = art::AddModel(lamp, "Lamp", LampMesh());
    // Each lamp has a material of its own, because SetLightColor recolours the material and a
    // shared one would change the whole row.
    const MaterialPtr material = MakeMaterial({.name = "ScoreRenk", .color = player.defColor});
    model.Get<MeshRenderer>()->material = material;
    model.Get<MeshRenderer>()->castsShadow = false;
    player.ScoreRenk[light] = material;
    // One clip serves all the lamps. Its part name has to match that of the model added above.
    static const ClipPtr beat = std::make_shared<AnimationClip>(AnimationClip{
        .length = 0.6f,
        .loop = true,
        .tracks = {
            {.part = "Lamp", .channel = Channel::Scale, .keys = {{0, kOne}, {0.3f, Vec3(1.25f)}, {0.6f, kOne}}}}});
    // PlayerController switches the bool "Efekt", and the two transitions follow it both ways, so
    // a lamp beats for as long as the bool is set.
    return lamp.Add<Animator>(std::make_shared<AnimatorController>(AnimatorController{
        .states = {{"Rest", {}}, {"Efekt", beat}},
        .transitions = {{.to = "Efekt", .when = {If("Efekt")}}, {.to = "Rest", .when = {Unless("Efekt")}}}}));
}

Ref<Hatch> AddHatch(Object& seat, int number) {
    // The doors rest at the hatch's own origin, just under the tray's top, and sink into the dark to open.
    Object& object = seat.AddChild("Hatch", {{0, kTrayTop - 0.08f, 0}});
    Hatch& hatch = object.Add<Hatch>();
    const MeshPtr door = DoorMesh(number);
    for (const float side : art::kSides) {
        // Both doors use one mesh, and the half turn makes the second face the first.
        Object& part = object.AddChild("Door", {kZero, {0, side > 0 ? 180.0f : 0, 0}});
        art::AddModel(part, "Model", door).Get<MeshRenderer>()->castsShadow = false;
        hatch.hatches.push_back(part);
    }
    // Two thin layers above the doors, so that the surfaces don't share a plane.
    Object& cover = object.AddChild("SiyahKesik", {{0, 2 * art::kLayer, 0}});
    art::AddModel(cover, "Model", CoverMesh(number)).Get<MeshRenderer>()->castsShadow = false;
    hatch.SiyahKesik = cover;
    // The offset of 0.08 cancels the hatch's own drop, which puts this cover level with kTrayTop.
    // It starts hidden.
    Object& winner = object.AddChild("SiyahKesik2", {{0, 0.08f, 0}});
    art::AddModel(winner, "Model", WinnerCoverMesh(number));
    winner.SetActive(false);
    hatch.SiyahKesik2 = winner;
    return hatch;
}

void AddSeat(Object& canvas, PlayerController& player) {
    const int seat = player.index;
    const art::SeatStyle& style = art::kSeats.at(seat);
    // The celebration finds the confetti by these names.
    player.name = kConfettiNames.at(seat);
    // Set before the lamps are built, as AddScoreLight copies it into their materials.
    player.defColor = Mix(style.shade, art::kInk, 0.55f);
    Object& object = player.object();
    object.layer = kIgnoreCastsLayer;
    // Physics neither drops nor pushes the seat, but its collider still has a body to belong to.
    object.Add<RigidBody>({.useGravity = false, .isKinematic = true});
    // The box covers the tray exactly: 10.4 long around a centre of 1.3 gives -3.9 to 6.5, and it
    // stands on the table from 0 to 14. It is solid as built, and takes toys only after
    // SetTrigger(true).
    object.Add<BoxCollider>({.size = {kTrayIn + kTrayOut, kDropZoneHeight, 2 * kTrayHalfDepth},
                             .centre = {(kTrayIn - kTrayOut) / 2, kDropZoneHeight / 2, 0}});
    // Has to sit on the seat's own object, where it looks for the body, the collider and the
    // PlayerController.
    object.Add<PlayerPhysicsController>();

    art::AddModel(object, "Tray", TrayMesh(seat)).Get<MeshRenderer>()->isStatic = false;
    player.hatch = AddHatch(object, seat);

    Object& holders = object.AddChild("MatchObjHolders");
    // Order counts, since PlayerController takes slots 1 and 2 as children 0 and 1. A slot with
    // any child counts as full, so nothing but a toy may be put under one.
    holders.AddChild("Slot1", {{kSlotIn, kSlotHeight, -kSlotSpread}});
    holders.AddChild("Slot2", {{kSlotIn, kSlotHeight, kSlotSpread}});
    player.matchObjHoldersParent = holders;
    // Lies under slot 2, the empty one while slot 1 waits for its pair. It belongs to the seat and
    // not to the slot, which would otherwise count as full.
    Object& glow = object.AddChild("EslesmeEfekt", {{kSlotIn, kTrayTop + 2 * art::kLayer, kSlotSpread}});
    art::AddModel(glow, "Ring", SlotGlowMesh(seat));
    glow.Add<Animator>(std::make_shared<AnimatorController>(AnimatorController{
        .states = {{"Beat", std::make_shared<AnimationClip>(AnimationClip{
                                .length = 0.8f,
                                .loop = true,
                                .tracks = {{.part = "Ring",
                                            .channel = Channel::Scale,
                                            .keys = {{0, kOne}, {0.4f, Vec3(1.12f)}, {0.8f, kOne}}}}})}}}));
    glow.SetActive(false);
    player.EslesmeEfekt = glow;

    // The pair gathers 5 above the table and then drops by 10, which ends 5 below its top.
    Object& above = object.AddChild("MatchPosition", {{0, 5, 0}});
    player.matchPosition = above;
    Object& burst = above.AddChild("MatchPFX");
    art::AddSparkle(burst, {.scale = 0.9f});
    art::AddConfetti(burst, {.scale = 0.35f, .color = style.color});
    player.matchPFX = burst;
    Object& sides = object.AddChild("HatchSidesPFX", {{0, kTrayTop, 0}});
    art::AddDust(sides, {.scale = 0.5f});
    player.hatchSidesPFX = sides;
    Object& middle = object.AddChild("HatchMidPFX", {{0, kTrayTop, 0}});
    art::AddPoof(middle, {.scale = 0.35f, .color = style.color});
    player.hatchMidPFX = middle;

    Object& confetti = object.AddChild("ConfettiParent", {{kSlotIn, 0, 0}});
    // ToggleConfettis switches the direct children of ConfettiParent, so a burst has to be added
    // at this level to be switched with the others.
    art::AddConfetti(confetti.AddChild("Confetti"), {.scale = 0.5f, .color = style.color, .playOnWake = true});
    player.ConfettiParent = confetti;

    // Both light arrays must be full before the seat starts, because ResetLights goes through them
    // without testing for gaps.
    for (int light = 0; light < PlayerController::kScoreLights; ++light) {
        player.ScoreRenkObje[light] = AddScoreLight(object, player, light);
    }

    // The badge belongs to the canvas and not to the seat, so it does not follow the seat's pose.
    Object& corner = ui::AddCover(canvas, fmt::format("Seat{}", seat + 1));
    art::AddSeatBadge(corner, seat);
    player.buttonParent = corner;
}

PerSeat<Pose> SeatPoses() {
    PerSeat<Pose> poses;
    // A seat on the right is turned by 180 degrees, so its slots, 4.4 along its own x, lie at 20.5
    // - 4.4 = 16.1. The turn flips z as well: slot 1, at -2.05 within the seat, is on the +z side
    // there.
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const art::SeatStyle& style = art::kSeats[seat];
        // Each seat's +x points into the table.
        poses[seat] = {{style.side * kSeatX, 0, style.end * kSeatZ}, {0, style.side > 0 ? 180.0f : 0, 0}};
    }
    return poses;
}

// Each seat's party bursts over its own tray, where the camera leans to at the end.
void AddConfetti(Scene& scene, GUIController& gui) {
    PerSeat<Ref<Object>> confetti;
    const PerSeat<Pose> seats = SeatPoses();
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const Color color = art::kSeats.at(seat).color;
        // Takes only the seat's position, so the party keeps the scene's own axes whichever way
        // the seat faces.
        Object& party = scene.Add(fmt::format("Konfeti{}", seat + 1), {seats[seat].position});
        for (const float side : art::kSides) {
            art::AddConfetti(party, {.scale = 1.4f, .color = color, .position = {0, 2, side * 5}, .playOnWake = true});
        }
        art::AddConfettiRain(party, {.scale = 1.2f, .color = color, .position = {0, 8, 0}, .playOnWake = true});
        // Off until it is wanted. The effects play on waking, so switching the party on is enough
        // to start it.
        party.SetActive(false);
        confetti[seat] = party;
    }
    gui.konfetiP1 = confetti[0];
    gui.konfetiP2 = confetti[1];
    gui.konfetiP3 = confetti[2];
    gui.konfetiP4 = confetti[3];
}

}  // namespace

void BuildScene(Scene& scene) {
    Object& canvas = AddStage(scene);
    AddSounds(scene);
    common::AddInputController<Game>(scene, controls::InputControlMatchers);
    AddTable(scene);
    AddRimPulls(scene);

    const PerSeat<Ref<PlayerController>> players = common::AddSlots<Game>(scene, SeatPoses());
    // Fills in the references that PlayerController uses untested, so it has to be done for each
    // seat before play starts.
    for (const Ref<PlayerController>& player : players) AddSeat(canvas, *player);

    LevelManager& level = scene.Add("LevelManager").Add<LevelManager>();
    // Nothing is built from the template here; its toys get their shuffled places when a pile is
    // made.
    level.AllObjectsPref = PileTemplate();

    GameManager& manager = scene.Add("GameManager").Add<GameManager>();
    manager.Players = players;
    manager.finishScoreCount = 0;
    manager.level = level;

    GUIController& gui = common::AddGUIController<Game>(scene, canvas, "16_Matchers");
    // Comes last, as it needs the GUI controller to hand the four parties to.
    AddConfetti(scene, gui);
}

}  // namespace kb::Matchers
