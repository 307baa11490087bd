/*
 * Builds the arena from code: camera and light, scenery, sounds, input, the 5 by 5 floor with its
 * two answer boards, the players, and then the manager and the GUI that tie them together. The
 * sizes at the top derive from the tile spacing, so the frame, walls, borders, seats and camera
 * fit follow it. The helpers create objects and store references to them in the controllers, which
 * is why BuildScene makes the level and the players before the objects that refer to them.
 */
#include <fmt/core.h>

#include <cctype>

#include "art/Palette.h"
#include "art/cast/Acts.h"
#include "art/effects/Bursts.h"
#include "art/effects/Festive.h"
#include "art/mesh/Outline.h"
#include "art/ui/SeatWidgets.h"
#include "art/ui/Widgets.h"
#include "core/BorderPoints.h"
#include "core/Wall.h"
#include "engine/physics/Collider.h"
#include "games/arena/Memory/GUIController.h"
#include "games/arena/Memory/GameManager.h"
#include "games/arena/Memory/LevelController.h"
#include "games/arena/Memory/Models.h"
#include "games/arena/Memory/Platform.h"
#include "games/arena/Memory/PlayerController.h"
#include "games/arena/Memory/PlayerMovementController.h"
#include "games/arena/Memory/PlayerPhysicsController.h"
#include "games/arena/Memory/PlayerPushTime1.h"
#include "games/arena/Memory/SoundController.h"
#include "games/arena/family/Cast.h"
#include "games/arena/family/Seats.h"

namespace kb::Memory {
namespace {

using namespace art;

// Five rows of five tiles. A character is about 2.6 across, so it stands on one tile with room to spare.
constexpr int kRows = 5;
constexpr float kTileSpacing = 4.6f;
constexpr float kTileSize = 4.35f;
constexpr float kInlaySize = 3.75f;
// Half the floor's width: 5 * 4.6 / 2 = 11.5. Most of the layout below is measured from this edge.
constexpr float kFloorHalf = kRows * kTileSpacing / 2;
constexpr float kCharacterScale = 2;
// The centre of a corner tile, two tiles out from the middle: 9.2. The 2 is (kRows - 1) / 2 for
// five rows, so it has to change along with kRows.
constexpr float kCornerTile = 2 * kTileSpacing;
// The boards that show the answer stand on either side, halfway between the seats of that side.
constexpr float kPodiumX = kFloorHalf + 5.2f;
constexpr float kPodiumRadius = 2.7f;
constexpr float kPodiumHeight = 2.4f;
// The clock sits below the floor's near edge, between the two near seats, with the hourglass beside it.
constexpr Vec3 kHourglass{0, 0.2f, kFloorHalf + 1.3f};
// Extra room kept in view past the floor's near edge, up to z = 14.5, which takes in the hourglass
// at z = 12.8.
constexpr float kNearMargin = 3;
constexpr float kFrameHalf = kFloorHalf + 1.1f;
// Works out at 21.4 by 15: 2 past the outer side of the boards in x, and 2.4 past the frame in z.
constexpr Vec2 kDeckHalf{kPodiumX + kPodiumRadius + 2, kFrameHalf + 2.4f};
constexpr Color kTileChequer = Hex(0xF1E4FF);

// Backgrounds for the six pictures in order, then four more that are never drawn.
constexpr Color kTileColors[] = {Hex(0xBFF2C8), Hex(0x9FD8FF), Hex(0xFFF1A8), Hex(0xFFC4D6), Hex(0xD9F5A6),
                                 Hex(0xE3D2FF), Hex(0xFFD9B0), Hex(0xB0F0EC), Hex(0xF5C2F0), Hex(0xD0D8F0)};

// The camera looks along -z, so that pushing a stick up walks away from its player.
Pose HomePose() {
    const Vec3 euler{58, 180, 0};
    // Steps back 44 along the line of sight from a point just on the near side of the middle,
    // which puts the camera about 37 up and at z of about 24.5. A change of angle therefore keeps
    // the same point in the centre of the view.
    return {Vec3{0, 0, 1.2f} - FromEuler(euler) * kForward * 44.0f, euler};
}

common::Stage AddStage(Scene& scene) {
    const common::Stage stage =
        common::AddStage(scene, {.cameraPose = HomePose(),
                                 .camera = {.skyTop = Hex(0x5EA8F5), .skyBottom = Hex(0xD6F0FF)},
                                 .daylight = {.towardSun = {0.56f, 0.76f, 0.33f}, .shadowRadius = 30}});
    // The points that the zoom has to fit: the floor with a 0.6 margin, the near margin, and the
    // outer and inner depth of each board at x = 19.4 either way. The board points are at the
    // height of the podium's top, since in a tilted view that lands elsewhere on the screen than
    // its foot.
    std::vector<Vec3> reach = common::GroundRectangle(kFloorHalf + 0.6f, kFloorHalf + 0.6f);
    reach.push_back({0, 0, kFloorHalf + kNearMargin});
    for (const float side : {-1.0f, 1.0f}) {
        for (const float z : {-kPodiumRadius, kPodiumRadius}) {
            reach.push_back({side * (kPodiumX + kPodiumRadius), kPodiumHeight, z});
        }
    }
    common::ZoomToFit(stage.camera, reach, {.edge = 20, .controls = 130});
    return stage;
}

// Ties the clips that the code plays to named sounds. AddPlayers deals stepP1 to stepP4 out one to
// a seat, and fall_scream is what FallRoutine plays.
void AddSounds(Scene& scene) {
    SoundController& sound =
        arena::AddSoundController<Game>(scene, {.effects = {{Clips::start, "pause"},
                                                            {Clips::victory, "victory"},
                                                            {Clips::fight, "fight"},
                                                            {Clips::pop, "pop"},
                                                            {Clips::tick, "countdown"},
                                                            {Clips::stepP1, "step-1"},
                                                            {Clips::stepP2, "step-2"},
                                                            {Clips::stepP3, "step-3"},
                                                            {Clips::stepP4, "step-4"},
                                                            {Clips::button_click, "click"},
                                                            {Clips::timer, "tick"},
                                                            {Clips::eliminated, "eliminated"},
                                                            {Clips::fall_scream, "scream"},
                                                            {Clips::smoke_puff, "poof"},
                                                            {Clips::draw, "draw"},
                                                            {Clips::tick2, "countdown-go"}},
                                                .music = {"star-run", "toy-box", "picnic"},
                                                .effectVolumeIs = common::EffectVolumeIs::CopiedAtStart});
    sound.highestFootPitch = 3;
}

// The frame that the tiles lie in, and the invisible walls at its rim. A wall's origin is the middle of the floor, so
// that the push off it points back in.
void AddFrame(Scene& scene) {
    const MeshBuilder mesh(30);
    const float outer = kFrameHalf;
    // The outline is 25.2 wide and the hole 23.1, so the frame clears the floor's 23 by 0.05 on
    // each side.
    mesh.Slab(RoundedRectangle(Vec2(2 * outer), 1.4f), 0.9f, 0.2f, Paint(Hex(0x6C5CE0), 0.6f), {{0, 0.12f, 0}},
              {RoundedRectangle(Vec2(2 * kFloorHalf + 0.1f), 0.3f)});
    for (int i = 0; i < 40; ++i) {
        // Spreads 40 bulbs over four edges, ten to an edge. The whole part of t picks the edge and
        // the rest runs from -0.95 to 0.95 along it, so no bulb lands on a corner. For i = 12, t
        // is 1.25: edge 1, along -0.5, which is x = 12.05 and z = -6.025.
        const float t = (i + 0.5f) / 10;
        const int edge = static_cast<int>(t);
        const float along = (t - edge) * 2 - 1;
        const float reach = (kFloorHalf + 0.55f);
        const Vec2 at = edge == 0   ? Vec2{along, -1}
                        : edge == 1 ? Vec2{1, along}
                        : edge == 2 ? Vec2{-along, 1}
                                    : Vec2{-1, -along};
        mesh.Sphere(0.2f, Glowing(i % 2 ? Hex(0xFFF3A0) : Hex(0xFF8FD8), 0.9f), {{at.x * reach, 0.2f, at.y * reach}});
    }
    art::AddScenery(scene, "Frame", mesh.Build());

    Object& walls = scene.Add("Walls");
    constexpr float kWallFace = kFloorHalf + 0.3f;
    for (const float side : {-1.0f, 1.0f}) {
        for (const bool alongX : {false, true}) {
            Object& wall = walls.AddChild("Wall");
            // Only the collider is moved out to the rim; the wall object stays at the middle.
            // OnCollisionStay takes its direction from the object's position, so moving the object
            // instead would break the push. Each wall is 1 thick, so its inner face is at 11.8.
            const Vec3 centre =
                alongX ? Vec3{0, 1.5f, side * (kWallFace + 0.5f)} : Vec3{side * (kWallFace + 0.5f), 1.5f, 0};
            // The extra 2 makes each wall 25.6 long, which reaches the outer faces of its
            // neighbours at 12.8 and closes the corners.
            const Vec3 size = alongX ? Vec3{2 * kWallFace + 2, 3, 1} : Vec3{1, 3, 2 * kWallFace + 2};
            wall.Add<BoxCollider>({.size = size, .centre = centre});
            wall.Add<Wall>();
        }
    }
}

// Keeps a card out of sight while its text says nothing.
class HidesWhenEmpty : public Component {
public:
    Ref<ui::Text> text;

protected:
    // Scales the card instead of switching it off, so the card stays active and this check can
    // bring it back when text appears.
    void OnLateFrame() override { transform().SetLocalScale(text->text.empty() ? 0 : 1); }
};

// Makes one tile with its background and picture as separate children, both switched off, so that
// a new tile shows just its slab.
Platform& AddTile(Object& parent, Vec3 at, const MeshPtr& tile, const MeshPtr& inlay, const PictureMaterialPtr& blank) {
    Object& object = parent.AddChild(fmt::format("Tile{}", parent.ChildCount() + 1), {at});
    // The fall test in PlayerPhysicsController looks at this layer alone. A tile on another layer
    // would let its player drop.
    object.layer = kFloorLayer;
    // As wide as the spacing, not the slab, so neighbouring colliders meet and a player over the
    // 0.25 gap still has floor. It spans y from -0.65 to -0.05, just under the slab's top face.
    object.Add<BoxCollider>({.size = {kTileSpacing, 0.6f, kTileSpacing}, .centre = {0, -0.35f, 0}});
    object.Add<MeshRenderer>({.mesh = tile});
    Platform& platform = object.Add<Platform>();
    Object& background = object.AddChild("Background");
    platform.bgRenderer = background.Add<MeshRenderer>({.mesh = inlay, .castsShadow = false});
    Object& picture = object.AddChild("Picture", {{0, 0.1f, 0}});
    platform.childRenderer = picture.Add<MeshRenderer>({.mesh = blank->mesh, .material = blank->material});
    background.SetActive(false);
    picture.SetActive(false);
    return platform;
}

// A board uses the same Platform component as a tile, but has no collider and is not on the floor
// layer. Its face stays visible while the picture is off, and the picture is enlarged 1.35 times.
Platform& AddPodium(Scene& scene, Vec3 at, const PictureMaterialPtr& blank, LevelController& level) {
    Object& object = scene.Add("ShowPlatform", {at});
    object.Add<MeshRenderer>({.mesh = PodiumMesh(kPodiumRadius, kPodiumHeight)});
    Platform& platform = object.Add<Platform>();
    Object& face = object.AddChild("Face", {{0, kPodiumHeight, 0}});
    platform.bgRenderer = face.Add<MeshRenderer>({.mesh = PodiumFaceMesh(kPodiumRadius)});
    Object& picture = object.AddChild("Picture", {{0, kPodiumHeight + 0.1f, 0}, kZero, Vec3(1.35f)});
    platform.childRenderer = picture.Add<MeshRenderer>({.mesh = blank->mesh, .material = blank->material});
    picture.SetActive(false);
    // Added before the caller stores the board itself, so showPlatformPFX and showPlatforms keep
    // the same order and one index serves both.
    level.showPlatformPFX.push_back(art::AddPoof(object, {.scale = 2.2f, .position = {0, kPodiumHeight + 0.5f, 0}}));
    return platform;
}

LevelController& AddLevel(Scene& scene, Object& canvas) {
    LevelController& level = scene.Add("LevelController").Add<LevelController>();
    level.materials = FruitPictures();
    level._empty = BlankPicture();
    // Indexed like the materials: the first six colours belong to the six pictures, so the two
    // lists must keep the same order.
    level.platformColors.assign(std::begin(kTileColors), std::end(kTileColors));
    level.defColor = kCream;
    level.tickSay = false;

    Object& floor = scene.Add("Platforms");
    level.platParent = floor;
    // Two tones in a chequer, like a studio floor.
    const MeshPtr tiles[] = {TileMesh(kTileSize, kCream), TileMesh(kTileSize, kTileChequer)};
    const MeshPtr inlay = InlayMesh(kInlaySize);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kRows; ++column) {
            // Centres the grid on the origin. Row 1, column 3 gives x = 4.6 and z = -4.6; it is
            // the ninth child, Tile9, and 1 + 3 is even, so it gets the cream slab. Row 0 is the
            // far one, as the camera looks along -z.
            const Vec3 at{(column - (kRows - 1) / 2.0f) * kTileSpacing, 0, (row - (kRows - 1) / 2.0f) * kTileSpacing};
            AddTile(floor, at, tiles[(row + column) % 2], inlay, level._empty);
        }
    }
    // The first board is at x = -16.7, which is the right of the screen because the camera is
    // reversed.
    for (const float side : {-1.0f, 1.0f}) {
        level.showPlatforms.push_back(AddPodium(scene, {side * kPodiumX, 0, 0}, level._empty, level));
    }

    level.sandWatch = scene.Add("SandWatch", {kHourglass, {-45, 15, 0}, Vec3(0.9f)});
    art::AddModel(*level.sandWatch, "Model", HourglassMesh());
    level.sandWatch->SetActive(false);

    Object& clock =
        art::AddCard(canvas, "Clock", {.position = {0, 90}, .size = {150, 120}, .anchor = ui::anchor::kBottom});
    level.countDownText = art::AddTitle(clock, "", {.size = 86});
    clock.Add<HidesWhenEmpty>().text = level.countDownText;
    return level;
}

// Plays the confetti while the animator's "winConfetti" is set.
class ConfettiOn : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const StateInfo&) override { PlayParticles(animator.object()); }
    void OnStateExit(Animator& animator, const StateInfo&) override { PlayParticles(animator.object(), false); }
};

// The controller has two states, and setting winConfetti moves it to Party, whose behaviour starts
// the particles. The emitters hang from the same object as the animator, because ConfettiOn plays
// whatever belongs to animator.object().
Object& AddConfetti(Scene& scene) {
    Object& party = scene.Add("ConfettiParent");
    party.Add<Animator>(
        art::MakeController({{"Off", nullptr}, {"Party", nullptr, "winConfetti", {Behaviour<ConfettiOn>()}}}));
    art::AddConfettiRain(party, {.scale = 1.3f});
    for (const float side : {-1.0f, 1.0f}) {
        for (const float end : {-1.0f, 1.0f}) {
            // Looped, so the bursts at the four corners go on for as long as the Party state
            // lasts.
            art::AddConfetti(party, {.scale = 1.4f, .position = {side * (kFloorHalf + 1), 0, end * kFloorHalf}}).loop =
                true;
        }
    }
    return party;
}

arena::Seats<Game> AddPlayers(Scene& scene, Object& canvas) {
    // Keeps a walking player's position within 10.9 of the middle, 0.6 inside the floor's edge, so
    // that steering alone can't carry it off the outer tiles. All four players share these
    // borders.
    BorderPoints& borders = AddBorders(scene, {.halfWidth = kFloorHalf - 0.6f, .halfDepth = kFloorHalf - 0.6f});
    // Each seat on the corner tile nearest its own corner of the screen, which the reversed camera mirrors.
    const arena::Seats<Game> players = common::AddSlots<Game>(scene, common::CornerPoses(-kCornerTile, -kCornerTile));
    constexpr Clips kSteps[] = {Clips::stepP1, Clips::stepP2, Clips::stepP3, Clips::stepP4};
    const ControllerPtr cast = arena::CastController<Game>();
    // Completes each slot that AddSlots made: body, movement, label, joystick, physics, then the
    // character and its shove. player->index picks the matching widgets, name and step clip, so
    // they stay together for a seat.
    for (const Ref<PlayerController>& player : players) {
        Object& slot = player->object();
        slot.Add<RigidBody>(arena::kWalkingBody);
        player->pMovement = slot.Add<PlayerMovementController>();
        ui::Text& label = art::AddScoreLabel(canvas, player->index);
        label.text = art::kSeats[player->index].character;
        for (char& letter : label.text) letter = static_cast<char>(std::toupper(letter));
        // The label's parent, not the label, so that showing or hiding it takes the whole corner
        // along.
        player->scoreParent = label.object().Parent();
        player->pMovement->Joystick = art::AddSeatJoystick(canvas, player->index);
        player->pMovement->borders = borders;
        player->pPhysics = slot.Add<PlayerPhysicsController>();
        player->buttonsDead = art::AddOutMarker(canvas, player->index);
        player->stepClip = kSteps[player->index];

        arena::DressSlot<Game>(*player, {.scale = kCharacterScale, .controller = cast});
        // The floor ray starts here, above the slot's origin, so it begins clear of the tile's
        // collider and not at its surface.
        player->pPhysics->refMid = slot.AddChild("RefMid", {{0, 1.2f, 0}});
        PlayerPushTime1& push = arena::AddPush<Game, PlayerPushTime1>(*player, kCharacterScale);
        // The shove gets an audio source of its own, since PlayerPushTime1 sets the volume on it
        // at each push.
        push.anases = push.object().Add<AudioSource>();
        push.itmeses = Sound("punch");
    }
    return players;
}

}  // namespace

// The stage comes first because its canvas is needed by the level, the players, the countdown and
// the draw banner.
void BuildScene(Scene& scene) {
    const common::Stage stage = AddStage(scene);
    AddCloudSea(scene, Vec2(kFloorHalf));
    AddFrame(scene);
    AddShowDeck(scene, Vec2(kFrameHalf), kDeckHalf);

    AddSounds(scene);
    common::AddInputController<Game>(scene, controls::InputControlsParty);
    LevelController& level = AddLevel(scene, stage.canvas);
    const arena::Seats<Game> players = AddPlayers(scene, stage.canvas);

    GameManager& manager = scene.Add("GameManager").Add<GameManager>();
    // The manager and the GUI are given the same seats, so both act on the same four players.
    manager.Players = players;
    manager.ConfettiParent = AddConfetti(scene);
    manager.defColors = {kCream, kCreamLip};

    common::Countdown& countdown = common::AddCountdown(stage.canvas);
    const common::DrawShow draw = common::AddDrawShow(scene, stage.canvas);

    GUIController& gui = arena::AddGUIController<Game>(scene, stage, players, "17_Memory");
    gui.level = level;
    gui.countdown = countdown;
    gui.Players = players;
    gui.DrawYazisi = draw.banner;
    gui.DrawPartical = draw.particles;
    gui.pauseVolume = 0;  // The toggle plays its own click.
}

}  // namespace kb::Memory
