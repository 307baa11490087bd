/*
 * Assembles a tiny game from the common match templates and checks the frame that they put round a
 * match: pausing, music, the single decision, coming back to the screen, touches and camera fit.
 * Game links the types, and the MatchFrame fixture builds them into one scene, where the back key
 * drives the pause panel. The tests set the manager's status themselves and then compare it with
 * the panel, the sound or the movement logs. The panel opens and closes over time, so a check on
 * it comes after a wait.
 */
#include "core/PanelLooks.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "games/common/GUIController.h"
#include "games/common/GameManager.h"
#include "games/common/PlayerController.h"
#include "games/common/QuarterInputController.h"
#include "games/common/SeatMovement.h"
#include "games/common/SoundController.h"
#include "games/common/Stage.h"
#include "tests/support/SceneTest.h"

// The smallest game that stands on the common steps.
namespace kb::Tiny {
namespace {

enum class GameStatus { Start, Play, Pause, End };
enum class PlayerStatus { Start };
enum class Clips { start, fight };

// Declared ahead because Game names both, and both derive from templates that take Game.
struct GameManager;
struct GUIController;

struct Game {
    using GameStatus = Tiny::GameStatus;
    using PlayerStatus = Tiny::PlayerStatus;
    using Clips = Tiny::Clips;
    using GameManager = Tiny::GameManager;
    using GUIController = Tiny::GUIController;
    using InputController = common::QuarterInputController<Game>;
    using PlayerController = common::PlayerController<Game>;
    using SoundController = common::SoundController<Game>;
};

struct GameManager : common::GameManager<Game> {
    // Stores the number and switches no slots. The number still matters: with three players, two
    // eliminations leave one standing.
    void ActivatePlayers(int nrPlayer) override { TotalPlayerCount = nrPlayer; }

    void Eliminate(int seat) {
        // Turns away a seat that may not go out, such as one already eliminated, so that it is not
        // listed twice.
        if (!MayEliminate(Players[seat])) return;
        EliminatedPlayers.push_back(Players[seat]);
        // The order of the tests matters: DecideFor is reached only when the eliminations have
        // left one standing, and a refusal from it stops the end from being announced.
        if (!AreAllPlayerEliminated() || !DecideFor(LastStanding())) return;
        // The status changes before the event is raised, so listeners find the match already at
        // End.
        SetStatusTo(GameStatus::End);
        onGameOver.Raise(LastStanding());
    }
};

struct GUIController : common::GUIController<Game> {
    void StartButtonPressed(int) override {}

    Routine GameOverRoutine(Ref<PlayerController>) override {
        // The one-second wait is what the decision test measures: no panel after 0.5 s, and a
        // panel after 1.5 s.
        co_await Seconds(1);
        ShowEndPanel();
    }
};

struct Movement : Component {
    void PlayerMove(bool pressed) { heard += pressed ? '+' : '-'; }
    std::string heard;
};

struct MatchFrame : SceneTest {
    MatchFrame() {
        Restart({{1, "Tiny", [this](Scene& scene) { Build(scene); }}});
        RunFrames();
    }

    void Build(Scene& scene) {
        GameSettings& settings = AddGameSettings(scene, {{.gameSceneNr = 1, .gameName = "Tiny"}});
        settings.lastChosenGameSO = &settings.games[0];
        settings.mainMusicVolume = 0.4f;
        settings.loadTimeCounter = 2;
        const common::Stage stage = common::AddStage(scene, {.cameraPose = common::LookingDownAt(kZero, 55, 60)});
        sound =
            common::AddSoundController<Game>(scene, {{{Clips::start, "pause"}, {Clips::fight, "fight"}}, {"picnic"}});
        common::AddInputController<Game>(scene, controls::InputControlsParty);
        manager = scene.Add("GameManager").Add<GameManager>();
        // All four seats get a player and a movement log, whatever number a test activates, so the
        // logs can be indexed by seat.
        for (int seat = 0; seat < kSeatCount; ++seat) {
            Object& slot = scene.Add("Player");
            manager->Players[seat] = slot.Add<Game::PlayerController>();
            movements[seat] = common::AddSeatMovement<Game, Movement>(slot, seat);
        }
        panel = common::AddGUIController<Game>(scene, stage.canvas, "Tiny").StartPanel;
    }

    void PressBack() {
        // Press and release are sent together, and the two frames after them let the game act on
        // the key.
        input::KeyChanged("Escape", true);
        input::KeyChanged("Escape", false);
        RunFrames(2);
    }

    // Being active is not enough: a panel that is still growing or shrinking is active too, but
    // not at full scale.
    bool IsPanelUp() const { return panel->IsActive() && panel->LocalScale() == kOne; }

    Ref<GameManager> manager;
    Ref<Game::SoundController> sound;
    PerSeat<Ref<Movement>> movements;
    Ref<Object> panel;
};

TEST_F(MatchFrame, PausingWhileThePanelClosesStillShowsIt) {
    manager->SetStatusTo(GameStatus::Play);
    // Pause, resume, pause, two frames apart. The third press comes while the panel is still
    // closing, and the end of that closing must not hide the panel that is wanted again.
    for (int press = 0; press < 3; ++press) PressBack();
    RunFor(0.5f);
    EXPECT_EQ(manager->GetStatus(), GameStatus::Pause);
    EXPECT_TRUE(IsPanelUp());
}

TEST_F(MatchFrame, ResumingNeverTakesTheMusicAboveItsSetting) {
    manager->SetStatusTo(GameStatus::Play);
    sound->PlayRandomMusic();
    for (const float whilePaused : {0.4f, 0.2f}) {  // The first pause falls into the fade-in.
        PressBack();
        RunFor(1.5f);
        // The first pause interrupts the fade-in, which still arrives at the setting of 0.4. The
        // second starts from 0.4 and halves it to 0.2. Resuming gives 0.4 both times, so it cannot
        // simply double the paused volume, which would make 0.8 the first time.
        EXPECT_FLOAT_EQ(sound->MusicSource->volume, whilePaused);
        PressBack();
        EXPECT_FLOAT_EQ(sound->MusicSource->volume, 0.4f);
    }
}

TEST_F(MatchFrame, APausedMatchResumesIntoTheStateThatIsDue) {
    // A pause from Start goes back to Start; resuming does not assume that the match was in Play.
    PressBack();
    PressBack();
    EXPECT_EQ(manager->GetStatus(), GameStatus::Start);

    PressBack();
    // While the match is paused, the due status is held back: it still reads Pause, and the next
    // press resumes into Play instead of Start.
    manager->SetStatusWhenDue(GameStatus::Play);
    EXPECT_EQ(manager->GetStatus(), GameStatus::Pause);
    PressBack();
    EXPECT_EQ(manager->GetStatus(), GameStatus::Play);
}

TEST_F(MatchFrame, AMatchIsDecidedOnceEvenBehindThePausePanel) {
    std::vector<std::vector<int>> results;
    const Subscription decided = MatchState::onDecided.Subscribe([&](auto seats) { results.push_back(seats); });
    manager->ActivatePlayers(3);
    PressBack();
    // Seat 0 goes out, its repeat is turned away, and seat 2 leaves seat 1 as the winner, so the
    // call for seat 1 changes nothing. The result counts seats from 1, which makes seat 1 a 2.
    for (const int seat : {0, 0, 2, 1}) manager->Eliminate(seat);
    // A status that falls due after the decision must not bring the match back from End.
    manager->SetStatusWhenDue(GameStatus::Play);
    RunFor(0.5f);
    EXPECT_EQ(results, std::vector<std::vector<int>>{{2}});
    EXPECT_EQ(manager->GetStatus(), GameStatus::End);
    EXPECT_FALSE(IsPanelUp());

    // Now 1.5 s after the decision, past the second that GameOverRoutine waits.
    RunFor(1);
    EXPECT_TRUE(IsPanelUp());
}

// Back from a hidden or covered screen, a match that was playing waits behind its panel; nothing else changes.
TEST_F(MatchFrame, ComingBackPausesOnlyAMatchThatWasPlaying) {
    const auto comeBack = [this] {
        // Half a second gives the panel time to reach full size, which IsPanelUp requires.
        input::CameBack();
        RunFor(0.5f);
    };
    // Start counts as playing too, and each round checks that a press of back returns to the very
    // status that was interrupted.
    for (const GameStatus playing : {GameStatus::Play, GameStatus::Start}) {
        manager->SetStatusTo(playing);
        comeBack();
        EXPECT_EQ(manager->GetStatus(), GameStatus::Pause);
        EXPECT_TRUE(IsPanelUp());
        // Not the toggle's second press: it stays paused.
        comeBack();
        EXPECT_EQ(manager->GetStatus(), GameStatus::Pause);
        PressBack();
        EXPECT_EQ(manager->GetStatus(), playing);
    }
    // A match that is over stays at End and gets no pause panel, and the back key is still
    // listened for.
    manager->SetStatusTo(GameStatus::End);
    comeBack();
    EXPECT_EQ(manager->GetStatus(), GameStatus::End);
    EXPECT_FALSE(IsPanelUp());
    EXPECT_TRUE(input::HearsBackKey());
}

TEST_F(MatchFrame, AFingerPressesTheQuarterItIsInAndNobodyOnTheLine) {
    input::PointerDown(1, screen::Size() * Vec2{0.2f, 0.2f});
    RunFrames(3);
    // The finger leaves the first quarter for the line, where nobody hears it, then enters the
    // second quarter and last the fourth. Leaving a quarter sends no release, so seats 0 and 1 log
    // a lone +, and the lift gives the fourth its -.
    for (const Vec2& viewport : {Vec2{0.5f, 0.2f}, Vec2{0.51f, 0.2f}, Vec2{0.49f, 0.51f}}) {
        input::PointerMove(1, screen::Size() * viewport);
        RunFrames();
    }
    input::PointerUp(1);
    RunFrames();
    const PerSeat<std::string> expected{"+", "+", "", "+-"};
    for (int seat = 0; seat < kSeatCount; ++seat) EXPECT_EQ(movements[seat]->heard, expected[seat]) << seat;
}

TEST_F(MatchFrame, ZoomingFitsThePlayfieldToEveryShapeOfScreen) {
    Camera& camera = *Camera::Main();
    // The windows are 4:3, 16:9 and 7:3. Width limits the zoom on some shapes and height on
    // others, so the check takes the smaller coordinate of the lower left corner: it must lie
    // within 0.002 of the screen's edge, and inside it.
    for (const int width : {960, 1280, 1680}) {
        screen::SetWindowSize(width, 720);
        common::ZoomToFit(camera, common::GroundRectangle(20, 11), {.edge = 0, .controls = 0});
        const Vec3 corner = camera.WorldToViewport({-20, 0, -11});
        EXPECT_NEAR(std::min(corner.x, corner.y), 0.001f, 0.001f) << width;
    }
}

}  // namespace
}  // namespace kb::Tiny
