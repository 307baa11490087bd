/*
 * Plugs a minimal game into the shared tap templates and checks what they do with it: seating,
 * countdown, routing of fingers to seats, pausing and music. The Game struct names the concrete
 * classes, and the templates reach them through it. The fixture's Build puts one of each into a
 * scene. Seats write down presses, the manager writes down whom it readied or benched, and the
 * fixture writes down sounds, so the tests compare records. Each TapMatch test calls Open first,
 * because the fixture's references are empty until Build has run.
 */
#include "core/PanelLooks.h"
#include "core/QualityLevel.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Store.h"
#include "games/common/Stage.h"
#include "games/tap/family/FrameRate.h"
#include "games/tap/family/GUIController.h"
#include "games/tap/family/GameManager.h"
#include "games/tap/family/InputController.h"
#include "games/tap/family/PlayerController.h"
#include "games/tap/family/PlayerMovementController.h"
#include "games/tap/family/Seats.h"
#include "games/tap/family/SoundController.h"
#include "tests/support/SceneTest.h"

// The smallest tap game with a countdown: it reads the quarters only in Play, and pauses without touching the music.
namespace kb::TinyTap {
namespace {

enum class GameStatus { Start, CountDown, Play, Scored, Pause, End };
enum class PlayerStatus { Start };
enum class Clips { start, fight, tick };

// Game names classes that themselves derive from templates over Game. The forward declarations
// break that circle: Game is complete before the first such class is defined, while its aliases
// may still point at incomplete types.
struct Game;
class GameManager;
class GUIController;
class PlayerController;
class PlayerMovementController;
// Empty, because Game has to name a type here and these tests need no physics.
class PlayerPhysicsController : public Component {};
class SoundController;

struct Game {
    using GameStatus = TinyTap::GameStatus;
    using PlayerStatus = TinyTap::PlayerStatus;
    using Clips = TinyTap::Clips;
    using GameManager = TinyTap::GameManager;
    using GUIController = TinyTap::GUIController;
    using InputController = tap::PlayOnlyInputController<Game>;
    using PlayerController = TinyTap::PlayerController;
    using PlayerMovementController = TinyTap::PlayerMovementController;
    using PlayerPhysicsController = TinyTap::PlayerPhysicsController;
    using SoundController = TinyTap::SoundController;
};

class PlayerController : public tap::PlayerController<Game> {};
class SoundController : public tap::SoundController<Game> {};

class PlayerMovementController : public tap::PlayerMovementController<Game> {
public:
    // Adds one sign per call, so the string keeps both the number and the order of presses and
    // releases. The light gets the same flag, so it follows the latest call and not the number of
    // fingers still down.
    void PlayerMove(bool isPressed) override {
        playerController->ShowPress(isPressed);
        heard += isPressed ? '+' : '-';
    }

    std::string heard;
};

class GameManager : public tap::GameManager<Game> {
public:
    // Seat indices in the order of the calls. The overrides below do nothing to the player except
    // note it here.
    std::vector<int> readied;
    std::vector<int> benched;

protected:
    void ReadyPlayer(PlayerController& player) override { readied.push_back(player.index); }
    void BenchPlayer(PlayerController& player) override { benched.push_back(player.index); }
};

class GUIController : public tap::SteadyMusicGUIController<Game> {
public:
    // Seats are cleared before the chosen number is activated, and the countdown starts once the
    // seating is settled.
    void StartButtonPressed(int nrPlayers) override {
        Manager().DeactivatePlayers();
        Manager().ActivatePlayers(nrPlayers);
        StartRoutine(StartCountDown(nrPlayers));
    }

protected:
    // The match starts by itself with the player count that Build stores in the settings, so no
    // test has to tap a start button.
    void OnStart() override { StartRoutine(StartChosenMatch()); }
    void PlayTick() override { Sounds().PlayOnce(Clips::tick); }
    // Runs when the countdown is over. RunUntilPlay waits for the status set here.
    void BeginMatch(int) override {
        Sounds().PlayOnce(Clips::fight);
        Manager().SetStatusTo(GameStatus::Play);
    }
    // The co_return is what makes this a coroutine, since the body waits for nothing.
    Routine GameOverRoutine(Ref<PlayerController>) override {
        ShowEndPanel();
        co_return;
    }
};

struct Heard {
    std::string clip;
    float volume;
};

class TapMatch : public SceneTest {
protected:
    // Subscribes before Open builds the scene, so that sounds from its very first frame are noted
    // too.
    TapMatch() {
        heard_ = audio::onPlayed.Subscribe([this](const AudioClip& clip, float volume) { Hear(clip, volume); });
    }

    // Until the scene's first frame has run.
    void Open(float musicFadeTime = 1) {
        Restart({{1, "TinyTap", [=, this](Scene& scene) { Build(scene, musicFadeTime); }}});
        RunFrames();
    }

    // The two volumes differ, 0.5 for effects and 0.4 for music, so that a test can tell which one
    // was applied.
    void Build(Scene& scene, float musicFadeTime) {
        GameSettings& settings = AddGameSettings(scene, {{.gameSceneNr = 1, .gameName = "TinyTap"}});
        settings.lastChosenGameSO = &settings.games[0];
        settings.chosenPlayerCount = 2;
        settings.mainGameVolume = 0.5f;
        settings.mainMusicVolume = 0.4f;
        settings.loadTimeCounter = 2;
        const common::Stage stage = common::AddStage(scene, {.cameraPose = common::LookingDownAt(kZero, 55, 60)});
        sound = common::AddSoundController<Game>(
            scene, {{{Clips::start, "pause"}, {Clips::fight, "fight"}, {Clips::tick, "tick"}}, {"picnic"}});
        // Has to be set before the first frame, because the tune starts with the scene and is
        // already fading in by then.
        sound->musicFadeTime = musicFadeTime;
        common::AddInputController<Game>(scene, controls::InputControlsParty);
        manager = scene.Add("GameManager").Add<GameManager>();
        manager->Players = tap::AddSeats<Game>(scene, stage.canvas, {.poses = common::CornerPoses(5, 5)});
        countdown = common::AddCountdown(stage.canvas, {.texts = {"3", "2", "1"}, .stepTime = 0.5f});
        GUIController& gui = common::AddGUIController<Game>(scene, stage.canvas, "TinyTap");
        gui.countdown = countdown;
        panel = gui.StartPanel;
    }

    // The countdown takes 3 texts of 0.5 seconds, about 1.5 seconds in all, well within the limit
    // of 5.
    void RunUntilPlay() {
        ASSERT_TRUE(RunUntil([this] { return manager->IsStatusEqualsTo(GameStatus::Play); }, 5));
    }

    // Both key events arrive before a frame runs. The frames afterwards let the menu and the match
    // react.
    void PressBack() {
        input::KeyChanged("Escape", true);
        input::KeyChanged("Escape", false);
        RunFrames(2);
    }

    // Fingers count from 1.
    static void Touch(int finger, Vec2 viewport) { input::PointerDown(finger, screen::Size() * viewport); }
    // A fraction of the screen, which Touch scales to pixels. A side of -1 gives 0.25 and a side
    // of 1 gives 0.75, the middle of that half.
    static Vec2 QuarterOf(int seat) {
        const art::SeatStyle& corner = art::kSeats.at(seat);
        return {0.5f + 0.25f * corner.side, 0.5f + 0.25f * corner.end};
    }

    std::string HeardBy(int seat) const { return manager->Players[seat]->pMovement->heard; }
    bool IsLit(int seat) const { return manager->Players[seat]->buttonLight->IsActive(); }
    // An active panel may still be growing, so it counts as up only at its full size.
    bool IsPanelUp() const { return panel->IsActive() && panel->LocalScale() == kOne; }
    // Empties the record as it returns it, so the next call holds only later sounds.
    std::vector<Heard> TakeHeard() { return std::exchange(sounds_, {}); }

    Ref<GameManager> manager;
    Ref<SoundController> sound;
    Ref<common::Countdown> countdown;
    Ref<Object> panel;

private:
    // Music is left out, or the tune would turn up among the effects that the tests list.
    void Hear(const AudioClip& clip, float volume) {
        if (!clip.IsMusic()) sounds_.push_back({clip.label, volume});
    }

    Subscription heard_;
    std::vector<Heard> sounds_;
};

// Whole lists are compared, so a seat that is readied twice, or in another order, fails as well.
TEST_F(TapMatch, TheChosenSlotsComeOnWithTheirButtonsAndTheOthersSitOut) {
    Open();
    RunFor(0.1f);
    EXPECT_EQ(manager->TotalPlayerCount, 2);
    EXPECT_EQ(manager->readied, (std::vector<int>{0, 1}));
    EXPECT_EQ(manager->benched, (std::vector<int>{2, 3}));
    for (int seat = 0; seat < kSeatCount; ++seat) {
        EXPECT_EQ(manager->Players[seat]->object().IsActive(), seat < 2) << seat;
        EXPECT_EQ(manager->Players[seat]->buttonParent->IsActive(), seat < 2) << seat;
    }
}

TEST_F(TapMatch, TheCountdownTicksAfterItsFirstTextAndThenLetsThePlayersGo) {
    Open();
    std::vector<std::string> texts;
    while (!manager->IsStatusEqualsTo(GameStatus::Play) && texts.size() < 10) {
        // Looking every 0.25 seconds catches each text of 0.5 seconds, and comparing with the last
        // entry stores it once.
        RunFor(0.25f);
        ASSERT_TRUE(manager->IsStatusEqualsTo(GameStatus::CountDown) || manager->IsStatusEqualsTo(GameStatus::Play));
        if (countdown->CountDownPanel->IsActive() && (texts.empty() || texts.back() != countdown->CountDownext->text)) {
            texts.push_back(countdown->CountDownext->text);
        }
        // Had this paused the match, the status check on the next pass would fail.
        if (texts.size() == 1) PressBack();  // Changes nothing now.
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"3", "2", "1"}));
    std::vector<std::string> clips;
    for (const Heard& sound : TakeHeard()) clips.push_back(sound.clip);
    // Three texts give two ticks, as the first one appears silently.
    EXPECT_EQ(clips, (std::vector<std::string>{"tick", "tick", "fight"}));
    EXPECT_FALSE(IsPanelUp());
    EXPECT_FALSE(countdown->CountDownPanel->IsActive());
}

TEST_F(TapMatch, EachSlotInPlayHearsItsOwnQuarterAndLightsItsButton) {
    Open();
    RunUntilPlay();
    for (int seat = 0; seat < kSeatCount; ++seat) Touch(seat + 1, QuarterOf(seat));
    Touch(5, {0.3f, 0.1f});  // A second finger in the first seat's quarter.
    RunFrames();
    EXPECT_TRUE(IsLit(0));
    EXPECT_TRUE(IsLit(1));
    input::PointerUp(5);
    input::PointerCancel(2);
    RunFrames();
    // Seat 0 hears fingers 1 and 5 go down and 5 go up. Seat 1 hears its cancelled touch as a
    // release. Seats 2 and 3 sit out and hear nothing, although fingers 3 and 4 are on their
    // quarters.
    const PerSeat<std::string> expected{"++-", "+-", "", ""};
    for (int seat = 0; seat < kSeatCount; ++seat) EXPECT_EQ(HeardBy(seat), expected[seat]) << seat;
    EXPECT_FALSE(IsLit(0));  // Although the other finger is still down.
    EXPECT_FALSE(IsLit(1));
}

TEST_F(TapMatch, AFingerIsHeardOnlyWhileTheMatchIsPlaying) {
    Open();
    RunFor(0.3f);
    Touch(1, QuarterOf(0));
    RunFrames();
    input::PointerUp(1);
    RunFrames();
    EXPECT_EQ(HeardBy(0), "");

    RunUntilPlay();
    Touch(1, QuarterOf(0));
    RunFrames();
    PressBack();
    // This release falls into the pause, so the seat keeps its "+" without a "-".
    input::PointerUp(1);
    RunFrames();
    EXPECT_EQ(HeardBy(0), "+");
}

TEST_F(TapMatch, PausingSoundsAtFullVolumeAndLeavesTheMusicAlone) {
    Open();
    RunUntilPlay();
    RunFor(1);
    ASSERT_FLOAT_EQ(sound->MusicSource->volume, 0.4f);
    // Drops the sounds of the countdown, leaving those of the two back presses to be counted.
    TakeHeard();
    PressBack();
    EXPECT_TRUE(manager->IsStatusEqualsTo(GameStatus::Pause));
    RunFor(0.2f);
    EXPECT_TRUE(IsPanelUp());
    PressBack();
    EXPECT_TRUE(manager->IsStatusEqualsTo(GameStatus::Play));
    EXPECT_FLOAT_EQ(sound->MusicSource->volume, 0.4f);
    const std::vector<Heard> heard = TakeHeard();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].clip, "start");
    EXPECT_EQ(heard[1].clip, "fight");
    for (const Heard& sound : heard) EXPECT_FLOAT_EQ(sound.volume, 0.5f);
}

TEST_F(TapMatch, TheTuneStartsWithTheSceneAndFadesInForAsLongAsItIsTold) {
    // With a fade of 1 second the volume is still near 0 after the first frame; with 0 it is at
    // 0.4 at once.
    for (const auto& [fadeTime, atFirst] : {std::pair{1.0f, 0.0f}, std::pair{0.0f, 0.4f}}) {
        Open(fadeTime);
        EXPECT_TRUE(sound->MusicSource->IsPlaying()) << fadeTime;
        EXPECT_NEAR(sound->MusicSource->volume, atFirst, 0.02f) << fadeTime;
        RunFor(fadeTime + 0.1f);
        EXPECT_FLOAT_EQ(sound->MusicSource->volume, 0.4f) << fadeTime;
    }
}

TEST(TapFrameRate, IsCappedOnlyOnLowQuality) {
    for (const auto& [quality, frameRate] :
         {std::pair{QualityLevel::Mid, -1}, std::pair{QualityLevel::High, -1}, std::pair{QualityLevel::Low, 30}}) {
        store::SetInt("Quality", static_cast<int>(quality));
        tap::CapFrameRateOnLowQuality();
        EXPECT_EQ(time::TargetFrameRate(), frameRate) << static_cast<int>(quality);
    }
    // Keeps the stored Low from reaching tests that run later in the same process.
    store::Clear();
}

}  // namespace
}  // namespace kb::TinyTap
