/*
 * Plays the VuduriRivi race through its own panel: choosing the rockets, counting down, landing on
 * the planet, pausing and leaving. Launch opens the scene paused on that panel, and a tap on one
 * of its player buttons starts the countdown, so the fixture's Start does both. A win leaves the
 * status at Play, which lets the rest fly on until another button begins a new race in the same
 * scene.
 */
#include "core/GameSettings.h"
#include "games/tap/VuduriRivi/SoundController.h"
#include "tests/games/tap/VuduriRivi/RocketRace.h"

namespace kb::VuduriRivi {
namespace {

using Racing = RocketRace;

TEST_F(Racing, OpensOnItsOwnPanelWithNoRocketShowing) {
    Launch(21, 3);
    RunFor(0.3f);
    EXPECT_EQ(Status(), "Pause");
    for (const char* button : {"Players2", "Players3", "Players4", "MainMenuButton"}) EXPECT_TRUE(ShowsButton(button));
    EXPECT_FALSE(ShowsButton("ContinueButton"));
    EXPECT_FALSE(ShowsButton("RestartButton"));
    for (int seat = 0; seat < kSeatCount; ++seat) EXPECT_FALSE(Rocket(seat).object().IsActive()) << seat;
    // The manager's, the controller's and the pause toggle's.
    EXPECT_EQ(TimesHeard("start"), 3);
    EXPECT_FALSE(IsOver());
}

// The menu chose two players, but the panel's button decides.
TEST_F(Racing, ThePanelsButtonChoosesTheRocketsAndCountsDown) {
    Launch(21, 2);
    RunFor(0.3f);
    TakeSounds();
    Tap("Players3");
    const common::Countdown& countdown = *scene().Find<GUIController>()->countdown;
    std::vector<std::string> texts;
    while (Status() != "Play" && texts.size() < 10) {
        const std::string& text = countdown.CountDownext->text;
        // A text stays up for many frames and is kept only when it changes, so the list ends as
        // one entry for each number shown.
        const bool isNew = !text.empty() && (texts.empty() || texts.back() != text);
        if (countdown.CountDownPanel->IsActive() && isNew) texts.push_back(text);
        RunFrames();
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_EQ(TimesHeard("tick"), 3);
    EXPECT_EQ(TimesHeard("fight"), 1);
    EXPECT_TRUE(ShowsButton("MenuButton"));
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const bool plays = seat < 3;
        EXPECT_EQ(Rocket(seat).object().IsActive(), plays) << seat;
        EXPECT_EQ(Rocket(seat).shieldImage->object().Parent()->IsActive(), plays) << seat;
        EXPECT_EQ(Rocket(seat).GetStatus(), plays ? PlayerStatus::onMove : PlayerStatus::onBase) << seat;
    }
    EXPECT_FLOAT_EQ(Rocket(0).shieldImage->fillAmount, 1);
    // The manager has to hold the panel's 3 and not the 2 given to Launch.
    EXPECT_EQ(Manager().TotalPlayerCount, 3);
}

TEST_F(Racing, TheFirstRocketOnThePlanetWinsAndEveryLaterOneIsCheeredToo) {
    Start(3);
    ClearBelts();
    // The planet is at the origin, so the length of the base position is the whole way and this
    // point is one unit short of it.
    Rocket(1).transform().SetPosition(AlongWay(1, Length(Base(1)) - 1));
    ASSERT_TRUE(RunUntil([this] { return IsOver(); }, 2));
    // Seat 1 wins as number 2, since winners count from 1.
    EXPECT_EQ(*Winners(), std::vector<int>{2});
    EXPECT_EQ(Status(), "Play");
    EXPECT_EQ(Rocket(1).GetStatus(), PlayerStatus::Win);
    EXPECT_EQ(TimesHeard("cheer"), 1);
    RunFor(0.5f);
    EXPECT_EQ(Rocket(1).transform().LocalScale(), kZero);
    EXPECT_TRUE(Rocket(1).object().Get<RigidBody>()->isKinematic);

    // Behind the panel the race goes on.
    Rocket(2).transform().SetPosition(AlongWay(2, Length(Base(2)) - 1));
    RunFor(1);
    EXPECT_EQ(TimesHeard("cheer"), 2);
    // The second landing is cheered but must not replace the winner.
    EXPECT_EQ(*Winners(), std::vector<int>{2});
    EXPECT_TRUE(ShowsButton("Players4"));

    Tap("Players4");
    EXPECT_EQ(Status(), "CountDown");
    RunUntilPlay();
    for (int seat = 0; seat < kSeatCount; ++seat) {
        EXPECT_TRUE(Rocket(seat).object().IsActive()) << seat;
        EXPECT_NEAR(Ahead(seat), 0, 1e-3f) << seat;
        // The winner had shrunk to nothing, so a new race must give it back its size as well as
        // its place.
        EXPECT_EQ(Rocket(seat).transform().LocalScale(), kOne) << seat;
    }
    EXPECT_FALSE(Manager().IsDecided());
}

TEST_F(Racing, PausingStopsOnlyTheFingers) {
    Start(2);
    ClearBelts();
    // Kept to show that the pause leaves the music's volume alone.
    const float music = SoundController::Instance()->MusicSource->volume;
    Press(0);
    RunFor(0.5f);
    PressBack();
    EXPECT_EQ(Status(), "Pause");
    EXPECT_TRUE(ShowsButton("Players2"));
    Release(0);  // Unheard, so the rocket flies on.
    const float paused = Ahead(0);
    const float speed = Rocket(0).pMovement->moveSpeed;
    RunFor(0.5f);
    // Half a second at full speed, with the panel open.
    EXPECT_NEAR(Ahead(0), paused + speed / 2, 0.1f);
    EXPECT_FLOAT_EQ(SoundController::Instance()->MusicSource->volume, music);

    PressBack();
    EXPECT_EQ(Status(), "Play");
    EXPECT_EQ(TimesHeard("start"), 1);
    EXPECT_EQ(TimesHeard("fight"), 1);
    RunFor(0.25f);
    // 0.5 s under the pause and 0.25 s after it make 0.75 of the speed. The finger was lifted
    // during the pause, and going on does not make up for the missed release.
    EXPECT_NEAR(Ahead(0), paused + speed * 0.75f, 0.2f);  // Besides the frames that the back key takes.
}

TEST_F(Racing, BackOnTheFirstPanelResumesWithoutARace) {
    Launch(21, 2);
    RunFor(0.3f);
    PressBack();
    // No player button was tapped, so this reaches Play without a countdown, and MenuButton must
    // then be able to bring the panel back.
    EXPECT_EQ(Status(), "Play");
    RunFor(0.5f);
    EXPECT_FALSE(ShowsButton("Players2"));
    EXPECT_TRUE(ShowsButton("MenuButton"));
    Tap("MenuButton");
    EXPECT_EQ(Status(), "Pause");
    RunFor(0.3f);
    Tap("MainMenuButton");
    EXPECT_TRUE(RunUntil([] { return scenes::ActiveIndex() == 0; }, 3));
}

}  // namespace
}  // namespace kb::VuduriRivi
