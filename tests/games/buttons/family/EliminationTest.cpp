/*
 * Builds a tiny game on the shared button-battle templates and checks the elimination steps that
 * it inherits. Game names the types that make up the game, and the templates take it as their
 * parameter. Movement and GameManager override the hooks and write down each call, and the tests
 * read those records next to the slots' state. The fixture puts four slots in a scene and brings
 * three of them into play, so two eliminations decide a match.
 */
#include "core/GameCanvasButton.h"
#include "core/PanelLooks.h"
#include "engine/input/Input.h"
#include "games/buttons/family/GameManager.h"
#include "games/buttons/family/InputController.h"
#include "games/buttons/family/PlayerController.h"
#include "games/buttons/family/PlayerMovementController.h"
#include "games/buttons/family/Seats.h"
#include "games/buttons/family/SoundController.h"
#include "games/common/Stage.h"
#include "tests/support/SceneTest.h"

// The smallest button battle: slots that go out when told, and a manager that notes what it does.
namespace kb::TinyButtons {
namespace {

enum class GameStatus { Start, Play, Pause, End };
enum class PlayerStatus { Start, Play, Die, Eliminated };
enum class Clips { start, fight, eliminated };

// Declared ahead because Game refers to these types, while their own base classes take Game as a
// parameter.
struct GameManager;
struct Movement;
struct Physics;
struct Game;
using PlayerController = buttons::PlayerController<Game>;

// Ties the family's templates to this game's types. The alias names are the contract: templates
// given Game can reach the other types just through them.
struct Game {
    using GameStatus = TinyButtons::GameStatus;
    using PlayerStatus = TinyButtons::PlayerStatus;
    using Clips = TinyButtons::Clips;
    using GameManager = TinyButtons::GameManager;
    using InputController = buttons::InputController<Game>;
    using PlayerController = TinyButtons::PlayerController;
    using PlayerMovementController = Movement;
    using PlayerPhysicsController = Physics;
    using SoundController = buttons::SoundController<Game>;
};

struct Movement : buttons::PlayerMovementController<Game> {
    // Logs a press as + and a release as - and moves nothing, so the order of calls can be
    // compared as a string.
    void PlayerMove(bool pressed) override { heard += pressed ? '+' : '-'; }
    std::string heard;
};

struct Physics : Component {};

struct GameManager : buttons::GameManager<Game> {
    // Counts instead of setting a flag, so a seat that is readied twice shows up as 2.
    void ReadyPlayer(PlayerController& player) override { ++readied[player.index]; }
    // Notes whether the player is already on the list of the eliminated when the hook runs. A game
    // may look at that list in this hook, so the order matters.
    void OnEliminated(Ref<PlayerController> player) override { listedWhenHeard.push_back(IsEliminated(player)); }
    void OnDecided(Ref<PlayerController> winner) override {
        SetStatusTo(GameStatus::End);
        winners.push_back(winner->index);
    }

    PerSeat<int> readied{};
    std::vector<bool> listedWhenHeard;
    std::vector<int> winners;
};

struct ButtonBattle : SceneTest {
    ButtonBattle() {
        Restart({{1, "TinyButtons", [this](Scene& scene) { Build(scene); }}});
        RunFrames();
        // Switches the slots off before turning on three, which leaves the fourth out of play with
        // a ready count of 0.
        manager->DeactivatePlayers();
        manager->ActivatePlayers(3);
        RunFrames();
    }

    // The order follows what each step needs: the slots go on the stage's canvas, the hold buttons
    // join slots and input, and the manager receives the finished slots.
    void Build(Scene& scene) {
        GameSettings& settings = AddGameSettings(scene, {{.gameSceneNr = 1, .gameName = "TinyButtons"}});
        settings.lastChosenGameSO = &settings.games[0];
        settings.loadTimeCounter = 2;
        const common::Stage stage = common::AddStage(scene, {.cameraPose = common::LookingDownAt(kZero, 55, 60)});
        common::AddSoundController<Game>(
            scene, {{{Clips::start, "pause"}, {Clips::fight, "fight"}, {Clips::eliminated, "eliminated"}}, {"picnic"}});
        auto& input = common::AddInputController<Game>(scene, controls::InputControlPong);
        const auto slots = buttons::AddSeats<Game>(scene, stage.canvas, {.body = {.useGravity = false}});
        buttons::AddHoldButtons<Game, GameCanvasButton>(slots, input);
        manager = scene.Add("GameManager").Add<GameManager>();
        manager->Players = slots;
    }

    Ref<PlayerController> Slot(int seat) const { return manager->Players.at(seat); }
    Movement& MovementOf(int seat) const { return *Slot(seat)->pMovement; }

    Ref<GameManager> manager;
};

TEST_F(ButtonBattle, OnlyTheSeatsInPlayAreReadied) {
    EXPECT_EQ(manager->readied, (PerSeat<int>{1, 1, 1, 0}));
    for (int seat = 0; seat < kSeatCount; ++seat) {
        EXPECT_EQ(Slot(seat)->object().IsActive(), seat < 3);
        EXPECT_EQ(Slot(seat)->buttonParent->IsActive(), seat < 3);
    }
}

TEST_F(ButtonBattle, APlayerGoesOutOnceAndLeavesAfterItsExitTime) {
    manager->EliminateThePlayer(Slot(1));
    // The repeated call must change nothing: one entry in the list and one call of the hook.
    manager->EliminateThePlayer(Slot(1));
    EXPECT_EQ(manager->EliminatedPlayers.size(), 1u);
    EXPECT_EQ(manager->listedWhenHeard, std::vector<bool>{true});
    EXPECT_EQ(Slot(1)->GetStatus(), PlayerStatus::Eliminated);
    EXPECT_FALSE(Slot(1)->buttonParent->IsActive());
    EXPECT_TRUE(Slot(1)->buttonsDead->IsActive());
    EXPECT_TRUE(Slot(1)->object().IsActive());

    // The seat loses its button at once, but its object stays until exitTime has passed; the extra
    // 0.05 s leaves room for the frame that switches it off.
    RunFor(manager->exitTime + 0.05f);
    EXPECT_FALSE(Slot(1)->object().IsActive());
    // Two of the three are still in, so nothing is decided yet.
    EXPECT_TRUE(manager->winners.empty());

    // Once out, a slot stays out when the seats are readied again.
    manager->ActivatePlayers(3);
    EXPECT_FALSE(Slot(1)->object().IsActive());
    // The 1 dates from the fixture's setup; readying the seats again adds nothing for a player who
    // is out.
    EXPECT_EQ(manager->readied[1], 1);
}

TEST_F(ButtonBattle, TwoEliminationsTogetherDecideTheMatchOnceAndNeverLeaveNobody) {
    // All three calls come before a frame runs. Seats 2 and 0 go out, and the call for seat 1 is
    // refused because it is the last one left. Both exits then end together, yet the winner is
    // reported once.
    for (const int seat : {2, 0, 1}) manager->EliminateThePlayer(Slot(seat));
    EXPECT_EQ(manager->EliminatedPlayers.size(), 2u) << "the last one standing cannot go out";
    RunFor(manager->exitTime + 0.05f);
    EXPECT_EQ(manager->winners, std::vector<int>{1});
    EXPECT_EQ(manager->GetStatus(), GameStatus::End);

    // Asking again after the decision neither puts the winner out nor announces a second result.
    manager->EliminateThePlayer(Slot(1));
    RunFor(manager->exitTime + 0.05f);
    EXPECT_EQ(manager->winners, std::vector<int>{1});
}

TEST_F(ButtonBattle, AButtonReachesOnlyItsOwnSeatWhileTheSeatIsOn) {
    // C is the first seat's key. Its press and release reach that seat alone, and P belongs to a
    // slot that is off, so its movement hears nothing.
    input::KeyChanged("C", true);
    RunFrames(2);
    input::KeyChanged("C", false);
    input::KeyChanged("P", true);  // The fourth seat, not in play.
    RunFrames(2);
    EXPECT_EQ(MovementOf(0).heard, "+-");
    EXPECT_EQ(MovementOf(1).heard, "");
    EXPECT_EQ(MovementOf(3).heard, "");
}

}  // namespace
}  // namespace kb::TinyButtons
