/*
 * Builds a four-player arena scene from the shared family templates, for tests that drive it by
 * touch. Game ties the templates to this yard's own types, and the small structs after it add what
 * the tests observe, such as a footstep count and a hit event. The YardTest constructor loads the
 * scene, Build fills in the players, pushes and manager, and the clock runs on until the match is
 * in play. After that, tests steer through the fingers and advance with Step.
 */
#pragma once

#include "core/PanelLooks.h"
#include "engine/base/Time.h"
#include "games/arena/family/GameManager.h"
#include "games/arena/family/InputController.h"
#include "games/arena/family/PlayerController.h"
#include "games/arena/family/PlayerMovementController.h"
#include "games/arena/family/PlayerPhysicsController.h"
#include "games/arena/family/Seats.h"
#include "games/arena/family/SoundController.h"
#include "tests/support/SceneTest.h"
#include "tools/playtest/Fingers.h"

// The smallest arena game: four characters in a yard, and nothing that hurts them but the test.
namespace kb::Yard {

enum class GameStatus { Start, Play, Respawn, Pause, End };
enum class PlayerStatus { Start, Play, Die, Eliminated, Win };
enum class Clips { start, foot, victory, fight, eliminated };

struct Game;
struct GameManager;
struct GUIController;
struct PlayerController;
struct PlayerPhysicsController;
using InputController = arena::InputController<Game>;
using PlayerMovementController = arena::PlayerMovementController<Game>;
using SoundController = arena::SoundController<Game>;

// The type list the arena templates look their partners up in. It must be complete before the
// structs below derive from those templates, while they in turn are named here, so they are
// declared in advance.
struct Game {
    using GameStatus = Yard::GameStatus;
    using PlayerStatus = Yard::PlayerStatus;
    using Clips = Yard::Clips;
    using GameManager = Yard::GameManager;
    using GUIController = Yard::GUIController;
    using InputController = Yard::InputController;
    using PlayerController = Yard::PlayerController;
    using PlayerMovementController = Yard::PlayerMovementController;
    using PlayerPhysicsController = Yard::PlayerPhysicsController;
    using SoundController = Yard::SoundController;
};

struct PlayerController : arena::PlayerController<Game> {
    // Counting in place of the base behaviour lets a test compare the number before and after a
    // wait.
    void PlayFootstep() override { ++footsteps; }
    int footsteps = 0;
};

struct PlayerPhysicsController : arena::PlayerPhysicsController<Game> {
    void ListenForHits(Animator& animator, std::vector<Subscription>& subscriptions) override {
        // The subscription goes into the caller's list, so the caller decides how long hits reach
        // the animator; the player tests expect that to end once it is Dead.
        subscriptions.push_back(arena::RaiseFlagOn(onHit, animator, "isDead"));
    }
    Event<> onHit;
};

struct GameManager : arena::LastStandingManager<Game> {};
struct GUIController : arena::GUIController<Game> {};

inline constexpr float kHalfWidth = 12;
inline constexpr float kHalfDepth = 8;

class YardTest : public SceneTest {
protected:
    YardTest() {
        // The scene number here matches gameSceneNr in Build. The callback captures this fixture,
        // since building the scene also fills its members.
        Restart({{1, "Yard", [this](Scene& scene) { Build(scene); }}});
        RunFor(1.2f);
    }

    void Build(Scene& scene) {
        GameSettings& settings = AddGameSettings(scene, {{.gameSceneNr = 1, .gameName = "Yard"}});
        // This points into the games list, so the list must keep its storage from here on.
        settings.lastChosenGameSO = &settings.games[0];
        settings.loadTimeCounter = 2;
        settings.chosenPlayerCount = 4;
        const common::Stage stage = common::AddStage(scene, {.cameraPose = common::LookingDownAt(kZero, 60, 40)});
        arena::AddSoundController<Game>(scene, {{{Clips::start, "pause"},
                                                 {Clips::foot, "step-snow"},
                                                 {Clips::victory, "victory"},
                                                 {Clips::fight, "fight"},
                                                 {Clips::eliminated, "eliminated"}},
                                                {"picnic"}});
        common::AddInputController<Game>(scene, controls::InputControlsParty);
        BorderPoints& borders = AddBorders(scene, {.halfWidth = kHalfWidth, .halfDepth = kHalfDepth});
        players = arena::AddSeats<Game>(scene, stage.canvas, borders, common::CornerPoses(8, 5));
        for (const Ref<PlayerController>& player : players) {
            arena::DressSlot<Game>(*player);
            // Stored by the player's own index rather than by loop position, so pushes and players
            // share the same seat numbers.
            pushes[player->index] = arena::AddPush<Game>(*player, 2);
        }
        manager = scene.Add("GameManager").Add<GameManager>();
        manager->Players = players;
        arena::AddGUIController<Game>(scene, stage, players, "Yard");
    }

    // Frames in which the fingers do what they were last told.
    void Step(float seconds) {
        // The small margin absorbs rounding in the running sum. At 60 frames a second, twelve
        // additions may end just short of 0.2 and would otherwise cost a thirteenth frame.
        for (float done = 0; done < seconds - 1e-4f; done += time::TargetFrameDuration()) {
            // The fingers move before the frame runs, so the frame already sees their current
            // position. RunFrames alone does not update them.
            fingers.Update(time::TargetFrameDuration());
            RunFrames();
        }
    }

    Vec3 PositionOf(int seat) const { return players[seat]->transform().Position(); }
    void Place(int seat, Vec3 position, float heading) const {
        players[seat]->transform().SetPosition(position);
        players[seat]->transform().SetEuler({0, heading, 0});
        // A character without input keeps its last heading, so that has to be set along with the
        // rotation or it could turn back. Heading 90 turns +z into +x.
        players[seat]->pMovement->lastDir = FromEuler({0, heading, 0}) * kForward;
    }
    Animator& AnimatorOf(int seat) const { return *players[seat]->anim; }
    bool IsFrozen(int seat) const { return players[seat]->pMovement->hareketetmesin; }

    playtest::Fingers fingers;
    arena::Seats<Game> players;
    PerSeat<Ref<arena::PlayerPushTime>> pushes;
    Ref<GameManager> manager;
};

}  // namespace kb::Yard
