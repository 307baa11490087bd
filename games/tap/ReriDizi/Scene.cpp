/*
 * Puts the race together: the stage, harbour, fans, sounds, boats, finish line, whale and
 * celebration. The order matters, since the canvas goes to the boats and the GUI controller, the
 * boats go to the game manager, and the celebration searches the scene for boats already there.
 * Names tie some parts together: fans to boats by kBoatNames, and wakes to presses by the slot's
 * object name.
 */
#include "games/common/Stage.h"
#include "games/tap/ReriDizi/Course.h"
#include "games/tap/ReriDizi/FireworksSound1.h"
#include "games/tap/ReriDizi/GUIController.h"
#include "games/tap/ReriDizi/GameManager.h"
#include "games/tap/ReriDizi/Models.h"
#include "games/tap/ReriDizi/Names.h"
#include "games/tap/ReriDizi/PlayerController.h"
#include "games/tap/ReriDizi/PlayerMovementController.h"
#include "games/tap/ReriDizi/PlayerPhysicsController.h"
#include "games/tap/ReriDizi/Setting.h"
#include "games/tap/ReriDizi/Surfacing.h"
#include "games/tap/ReriDizi/WhaleModel.h"
#include "games/tap/family/Seats.h"

namespace kb::ReriDizi {
namespace {

Object& AddStage(Scene& scene) {
    const Vec3 middle{4, 0, 2};
    const common::Stage stage = common::AddStage(scene, {.cameraPose = common::LookingDownAt(middle, 48, 210),
                                                         .camera = {.nearPlane = 40},
                                                         .daylight = {.shadowRadius = 80}});
    // The rectangle shares the x of the point the camera looks at, so the two should move
    // together.
    common::ZoomToFit(stage.camera, common::GroundRectangle(60, kCourseWidth / 2 - 1, {middle.x, 0, 0}),
                      {.edge = 10, .controls = 115});
    return stage.canvas;
}

void AddSounds(Scene& scene) {
    // Clips are played by name from several classes, and this table gives each its sound. The
    // fireworks have two, between which FireworksSound1 chooses.
    SoundController& sounds =
        common::AddSoundController<Game>(scene, {.effects = {{Clips::hit, "bonk"},
                                                             {Clips::start, "pause"},
                                                             {Clips::splash, "splash"},
                                                             {Clips::cheer, "crowd-cheer"},
                                                             {Clips::fight, "fight"},
                                                             {Clips::confetti_shot, "confetti-loop"},
                                                             {Clips::whale, "whale"},
                                                             {Clips::button_click, "click"},
                                                             {Clips::fireworks1, "firework-1"},
                                                             {Clips::fireworks2, "firework-2"},
                                                             {Clips::expolosion, "explosion"}},
                                                 .music = {"harbour"},
                                                 .effectVolumeIs = common::EffectVolumeIs::CopiedAtStart});
    sounds.musicFadeTime = 0;
}

tap::Seats<Game> AddBoats(Scene& scene, Object& canvas) {
    // Tweens move the boats, so the bodies are kinematic and without gravity: physics should
    // report their contacts, not push or sink them.
    tap::SeatSettings seats{.body = {.useGravity = false, .isKinematic = true}};
    // The lanes lie at z -14.25, -4.75, 4.75 and 14.25, all with the same start in x.
    for (int seat = 0; seat < kSeatCount; ++seat) seats.poses[seat].position = {kStartX, 0, LaneZ(seat)};

    const tap::Seats<Game> boats = tap::AddSeats<Game>(scene, canvas, seats);
    for (const Ref<PlayerController>& boat : boats) {
        Object& slot = boat->object();
        // A boat's wake answers the presses that carry its object's name.
        slot.name = LowerCase(boat->pMovement->ClassName());
        // The box is on the slot, not on the rocking model, so the swell doesn't affect when a
        // boat touches something.
        slot.Add<BoxCollider>({.size = kBoatSize});
        boat->name = kBoatNames[boat->index];
        // The loop runs from waking but at volume 0, so nothing is heard until the volume is
        // raised.
        boat->audio =
            slot.Add<AudioSource>({.clip = Sound("engine-loop"), .volume = 0, .loop = true, .playOnWake = true});
        boat->rider = AddRacingBoat(slot, boat->index);
        boat->pPhysics->WaterPFX = AddBoatWake(slot);
        boat->pPhysics->CrashSplashPFX = AddCrashSplash(slot);
    }
    return boats;
}

void AddFinishLine(Scene& scene) {
    // The box is 2 deep and centred at 56, so its near face lies at kFinishX, 55. A boat reaches 6
    // ahead of its centre and so touches it with the centre at 49, which is 98 units from the
    // start.
    Object& line = scene.Add("FinishLine", {{kFinishX + 1, 0, 0}});
    line.Add<BoxCollider>({.size = {2, 20, kCourseWidth}}).AsTrigger();
    // This component is what a boat looks for to know that it has won.
    line.Add<FinishLine>();
}

void AddWhale(Scene& scene) {
    Object& object = scene.Add("Whale", {{kWhaleX, 0, -8}, {0, 180, 0}});
    // The model's half turn undoes that of its parent, so it faces as if neither were turned.
    Object& model = object.AddChild("Model", {.euler = {0, 180, 0}});
    Whale& whale = object.Add<Whale>(
        {.anim = AddWhaleModel(model), .splashPFX = AddWhaleSplash(object), .WavePFXs = AddWhaleWaves(object)});
    Collider& trigger = object.AddChild("Trigger").Add<BoxCollider>({.size = {kWhaleWidth, 12, kCourseWidth}});
    // The trigger starts disabled, so the whale's place does no harm to boats until it is enabled.
    // Surfacing receives it below.
    trigger.AsTrigger().SetEnabled(false);
    object.Add<Surfacing>({.whale = whale, .model = model, .shadow = AddWhaleShadow(object), .trigger = trigger});
}

void AddCelebration(Scene& scene, GUIController& gui) {
    Object& party = scene.Add("Confetti");
    // Switched off before anything is added, so that effects set to play on waking, and the bangs,
    // wait for the winner's cheer to switch the parent on.
    party.SetActive(false);
    gui.confettiParent = party;
    for (const float x : {-24.0f, 24.0f}) AddHarbourFireworks(party, x).Add<FireworksSound1>();

    for (const Ref<PlayerController>& boat : scene.FindAll<PlayerController>()) {
        // Everything is stored by the boat's own index, so the order in which the search finds the
        // boats doesn't matter.
        const int seat = boat->index;
        gui.Player[seat] = boat->object();
        // Taken before the race moves anything, and in local space, as resetPos writes it back:
        // {-49, 0, -14.25} for seat 0.
        gui.PlayerKonum[seat] = boat->transform().LocalPosition();
        gui.BoatMotorSesi[seat] = boat->audio;
        gui.Confeetti[seat] = AddLaneConfetti(party, seat);
        gui.ExplosionBomb[seat] = BoatExplosion(seat);
    }
}

}  // namespace

void BuildScene(Scene& scene) {
    Object& canvas = AddStage(scene);
    AddHarbour(scene);
    // Fans carry the same names as the boats, which is how the GUI controller finds the winner's
    // group.
    for (int seat = 0; seat < kSeatCount; ++seat) AddFans(scene, seat).Add<FanHolder>({.name = kBoatNames[seat]});

    AddSounds(scene);
    common::AddInputController<Game>(scene, controls::InputControlBoat);
    const tap::Seats<Game> boats = AddBoats(scene, canvas);
    // The manager needs its players before the race starts, because the GUI controller's OnStart
    // activates them straight away.
    scene.Add("GameManager").Add<GameManager>().Players = boats;
    AddFinishLine(scene);
    AddWhale(scene);
    // The GUI controller is filled in here, after the boats exist, with their objects, start
    // positions and engines.
    AddCelebration(scene, common::AddGUIController<Game>(scene, canvas, "6_ReriDizi"));
}

}  // namespace kb::ReriDizi
