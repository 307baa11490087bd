/*
 * Builds the farm: stage, yard, sounds, players, coops, confetti, managers and interface, all
 * placed from the measures in kFarm. BuildScene follows what each part needs: players come before
 * coops, which take them as owners, and coops before the level, which takes their list. The seat
 * index ties a player to its label, pen, coop and confetti, so these loops must keep the same
 * order. The borders made for the yard are shared by the players and the level, while each coop
 * gets borders of its own.
 */
#include <fmt/core.h>

#include <cmath>

#include "art/Palette.h"
#include "art/effects/Bursts.h"
#include "art/effects/Festive.h"
#include "art/scenery/Colors.h"
#include "art/ui/SeatWidgets.h"
#include "core/BorderPoints.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "games/arena/RozavEdova/Chicken.h"
#include "games/arena/RozavEdova/Coop.h"
#include "games/arena/RozavEdova/GUIController.h"
#include "games/arena/RozavEdova/GameManager.h"
#include "games/arena/RozavEdova/LevelManager.h"
#include "games/arena/RozavEdova/Models.h"
#include "games/arena/RozavEdova/PlayerController.h"
#include "games/arena/RozavEdova/PlayerMovementController.h"
#include "games/arena/RozavEdova/PlayerPhysicsController.h"
#include "games/arena/RozavEdova/SoundController.h"
#include "games/arena/RozavEdova/Throw.h"
#include "games/arena/family/Cast.h"
#include "games/arena/family/Seats.h"

namespace kb::RozavEdova {
namespace {

// The yard that players walk, and a pen beyond each of its sides for each seat. A pen's inside lies further from the
// yard than a grab reaches, so a chick that has been thrown in stays there.
constexpr FarmLayout kFarm{.yard = {16, 10}, .penSize = {7, 6.6f}, .penInset = 3, .penZ = 4.6f};
// The carry point is scaled by 1/2 to cancel this, so the 1.5 that a grab gives a chick is not
// doubled by the character.
constexpr float kCharacterScale = 2;
// Where chicks start to run from a player; they are grabbed within PlayerPhysicsController::kGrabReach.
constexpr float kReach = 4.5f;
// An odd batch, so that two players cannot tie.
constexpr int kChicks = 15;

// The pen's centre on the ground. For side 1 and end 1, x is 16 + 3 + 7 / 2 = 22.5 and z is 4.6,
// so the inside runs from 19 to 26 along x and from 1.3 to 7.9 along z.
Vec3 PenCentre(int seat) {
    const art::SeatStyle& style = art::kSeats[seat];
    return {style.side * (kFarm.yard.x + kFarm.penInset + kFarm.penSize.x / 2), 0, style.end * kFarm.penZ};
}

common::Stage AddStage(Scene& scene) {
    // Steep enough that the celebration, 15 up and 5.54 before the winner, looks straight at it.
    const common::Stage stage =
        common::AddStage(scene, {.cameraPose = common::LookingDownAt({0, 0, 0.3f}, 70, 44),
                                 .camera = {.skyTop = Hex(0x62B6F7), .skyBottom = Hex(0xD8F1FF)},
                                 .daylight = {.shadowRadius = 38}});
    // The camera must show the pens as well as the yard: 16 + 3 + 7 + 0.6 = 26.6 to each side, and
    // 10 + 1.6 = 11.6 in depth.
    const float halfWidth = kFarm.yard.x + kFarm.penInset + kFarm.penSize.x + 0.6f;
    std::vector<Vec3> reach = common::GroundRectangle(halfWidth, kFarm.yard.y + 1.6f);
    common::ZoomToFit(stage.camera, reach, {.edge = 16, .controls = 120});
    return stage;
}

// The table has an entry for each value of Clips, so a clip added to the enum belongs here too.
// The values foot and stepP1 share one sound.
void AddSounds(Scene& scene) {
    arena::AddSoundController<Game>(scene, {.effects = {{Clips::start, "pause"},
                                                        {Clips::snowHit, "bonk"},
                                                        {Clips::foot, "step-1"},
                                                        {Clips::victory, "victory"},
                                                        {Clips::fight, "fight"},
                                                        {Clips::grab, "grab"},
                                                        {Clips::chick_other, "chicken-cluck"},
                                                        {Clips::chick_grab, "chicken-squawk"},
                                                        {Clips::chick_slow, "chicken-murmur"},
                                                        {Clips::pat, "confetti"},
                                                        {Clips::stepP1, "step-1"},
                                                        {Clips::stepP2, "step-2"},
                                                        {Clips::stepP3, "step-3"},
                                                        {Clips::stepP4, "step-4"},
                                                        {Clips::chick_throw, "throw-1"},
                                                        {Clips::tick, "countdown"},
                                                        {Clips::chick_throwP2, "throw-2"},
                                                        {Clips::chick_throwP3, "throw-3"},
                                                        {Clips::chick_throwP4, "throw-4"},
                                                        {Clips::draw, "draw"},
                                                        {Clips::tick2, "countdown-go"}},
                                            .music = {"barn-dance", "picnic"},
                                            .effectVolumeIs = common::EffectVolumeIs::CopiedAtStart});
}

// Keeps the chicks' box colliders out of every contact.
class InertChickBoxes : public Component {
protected:
    // Pairs the chick box layer with layer 0, with the players' layer and with itself, so the
    // boxes don't meet one another either. Colliders put on a further layer would need an entry in
    // this list.
    void OnWake() override {
        for (const int layer : {0, kPlayerLayer, kChickBoxLayer}) physics::IgnoreLayerCollision(kChickBoxLayer, layer);
    }
};

// Pulses the label of the winner while "scoreEfekt" is set.
class ScorePulse : public StateBehaviour {
public:
    // The scale swings between 0.88 and 1.12, about once every 0.7 s (2π / 9). It is set outright
    // from the clock rather than added to, so it cannot drift.
    void OnStateUpdate(Animator& animator, const StateInfo&) override {
        animator.transform().SetLocalScale(1 + 0.12f * std::sin(static_cast<float>(time::Now()) * 9));
    }
    // Without this the label would keep whatever size the last pulse left it.
    void OnStateExit(Animator& animator, const StateInfo&) override { animator.transform().SetLocalScale(1); }
};

ui::Text& AddScoreLabel(Object& canvas, int seat) {
    ui::Text& text = art::AddScoreLabel(canvas, seat);
    text.text = "0";
    // PlayerController::ScoreAnimator looks for the animator on the text's parent, so it has to be
    // added there and not on the text itself.
    Object& label = *text.object().Parent();
    label.Add<Animator>(
        art::MakeController({{"Still", nullptr}, {"Pulse", nullptr, "scoreEfekt", {Behaviour<ScorePulse>()}}}));
    label.SetActive(false);
    return text;
}

ControllerPtr CastController() {
    // The flag is the link between three places: ListenForHits raises it, this state plays on it,
    // and the Throw behaviour lowers it. A new name must be changed in all of them.
    return arena::CastController<Game>(
        {{.state = "Throw", .clip = art::clips::Throw(), .flag = "isThrowing", .behaviours = {Behaviour<Throw>()}}});
}

// Makes the labels first, then the seats, and joins them through each player's index. What
// PlayerController::OnStart and the physics part rely on, such as the rig, the trigger sphere, the
// carry point and the feathers, is added to each slot here.
arena::Seats<Game> AddPlayers(Scene& scene, Object& canvas, BorderPoints& yard) {
    PerSeat<Ref<ui::Text>> labels;
    for (int seat = 0; seat < kSeatCount; ++seat) labels[seat] = AddScoreLabel(canvas, seat);
    const arena::Seats<Game> players = arena::AddSeats<Game>(scene, canvas, yard, common::CornerPoses(9, 5));
    constexpr Clips kSteps[] = {Clips::stepP1, Clips::stepP2, Clips::stepP3, Clips::stepP4};
    const ControllerPtr cast = CastController();
    for (const Ref<PlayerController>& player : players) {
        Object& slot = player->object();
        slot.layer = kPlayerLayer;
        Object& character = arena::DressSlot<Game>(*player, {.scale = kCharacterScale, .controller = cast});
        // The order matters: PlayerController::OnStart takes layer 0 as the carrying pose and
        // layer 1 as the lean.
        slot.Add<Rig>({.layers = {{"Carry", art::clips::Carry()}, {"Lean", art::clips::Lean()}}});
        // This sphere is what brings chicks to OnTriggerStay. It has to be wider than kGrabReach:
        // between 2.5 and about 4.5 lies the band where a chick runs but cannot be grabbed yet.
        slot.Add<SphereCollider>({.radius = kReach, .centre = {0, 1, 0}}).AsTrigger();
        player->scoreText = labels[player->index];
        player->stepClip = kSteps[player->index];
        player->pMovement->Joystick->object().SetActive(false);

        PlayerPhysicsController& physics = *player->pPhysics;
        // The carry point scales a chick as the character's own scale would not.
        physics.CarryChickPosition = character.FindChild(art::parts::kCarry)
                                         ->AddChild("CarryChickPosition", {kZero, kZero, Vec3(1 / kCharacterScale)});
        // One emitter for each player, because PlayFeathersAt moves it to the chick before
        // playing; with a shared one, two grabs at once would pull it from place to place.
        physics.featherPFX = art::AddFeathers(scene.Add(fmt::format("Feathers{}", player->index + 1)), {.scale = 0.8f});
    }
    return players;
}

// Builds each seat's coop from the same index: name, centre, colours, owner and borders. The
// players must therefore be in seat order, or a coop would belong to the wrong one.
std::vector<Ref<Object>> AddCoops(Scene& scene, const arena::Seats<Game>& players) {
    std::vector<Ref<Object>> coops;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const Vec3 centre = PenCentre(seat);
        const art::SeatStyle& style = art::kSeats[seat];
        // The origin is raised to the height of a chick's own origin, as ThrowTheChicken moves the
        // chick exactly here; its feet then end at ground level. The children subtract the same
        // height to get back down.
        Object& object = scene.Add(fmt::format("Coop{}", seat + 1), {centre + kUp * LevelManager::kSpawnHeight});
        Object& floor = object.AddChild("Floor", {{0, 0.13f - LevelManager::kSpawnHeight, 0}});
        floor.Add<MeshRenderer>({.mesh = PenFloorMesh(kFarm.penSize, style.color),
                                 .material = MakeMaterial({.color = art::Lighter(style.color, 0.35f)})});
        // Puts the house beyond the pen's outer edge with its door towards the pen. For end 1 it
        // stands 3.3 + 2.1 = 5.4 past the centre, unturned, as the door already faces -z; at the
        // other end it is turned by 180 degrees.
        const float end = style.end;
        art::AddModel(object, "HenHouse", HenHouseMesh(seat),
                      {{0.6f * style.side, -LevelManager::kSpawnHeight, end * (kFarm.penSize.y / 2 + 2.1f)},
                       {0, end > 0 ? 0.0f : 180.0f, 0},
                       Vec3(1.25f)});
        // Covers the pen's inside, which starts 3 beyond the yard. A player at the yard's side
        // still touches it, through the trigger sphere of 4.5.
        object.Add<BoxCollider>({.size = {kFarm.penSize.x, 3, kFarm.penSize.y}}).AsTrigger();
        Coop& coop = object.Add<Coop>();
        coop.owner = players[seat];
        // ThrowTheChicken hands these borders to the chick in place of the ones it had.
        coop.borders =
            AddBorders(scene, {.halfWidth = kFarm.penSize.x / 2, .halfDepth = kFarm.penSize.y / 2, .centre = centre});
        coop.borders->object().name = fmt::format("CoopBorders{}", seat + 1);
        coops.push_back(object);
    }
    return coops;
}

// A burst over each pen, for its owner's win.
Object& AddConfetti(Scene& scene) {
    Object& parents = scene.Add("ConfettiParents");
    for (int seat = 0; seat < kSeatCount; ++seat) {
        Object& group = parents.AddChild(fmt::format("Confetti{}", seat + 1), {PenCentre(seat)});
        art::AddConfetti(group, {.scale = 1.2f});
        // A second burst, 8 nearer the middle: for a pen centred at x 22.5 it goes off at 14.5,
        // above the yard's edge.
        art::AddConfetti(group, {.scale = 1.2f, .position = {-art::kSeats[seat].side * 8, 0, 0}});
    }
    return parents;
}

}  // namespace

void BuildScene(Scene& scene) {
    const common::Stage stage = AddStage(scene);
    AddFarmyard(scene, kFarm);

    scene.Add("Physics").Add<InertChickBoxes>();
    AddSounds(scene);
    common::AddInputController<Game>(scene, controls::InputControlsParty);
    // Both the players and the level are given these borders, so they must exist before either.
    BorderPoints& yard = AddBorders(scene, {.halfWidth = kFarm.yard.x, .halfDepth = kFarm.yard.y});
    const arena::Seats<Game> players = AddPlayers(scene, stage.canvas, yard);
    const std::vector<Ref<Object>> coops = AddCoops(scene, players);

    // The manager starts before the level, whose batch size it sets.
    GameManager& manager = scene.Add("GameManager").Add<GameManager>();
    manager.Players = players;
    manager.ConfettiParents = AddConfetti(scene);
    LevelManager& level = scene.Add("LevelManager").Add<LevelManager>();
    level.ChickPref = ChickTemplate();
    level.borders = yard;
    level.ChickCount = kChicks;
    level.coops = coops;
    // The level and the interface are made after the manager, so its links to them can only be
    // filled in once they exist.
    manager.level = level;

    common::Countdown& countdown = common::AddCountdown(stage.canvas, {.shakesFirst = true});
    const common::DrawShow draw = common::AddDrawShow(scene, stage.canvas);

    GUIController& gui = arena::AddGUIController<Game>(scene, stage, players, "8_RozavEdova");
    gui.countdown = countdown;
    gui.DrawYazisi = draw.banner;
    gui.DrawPartical = draw.particles;
    manager.gui = gui;
}

}  // namespace kb::RozavEdova
