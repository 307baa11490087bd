/*
 * Lets matches run down their clock and checks the display, the ticking, the crowns and what
 * winners, losers, camera and music do at the end. Points are given through SetScore instead of
 * being earned in play, so the leaders are known beforehand. The match lasts 45 seconds of game
 * time; the limits of 40 and 50 given to RunUntil are chosen around that, the first for events
 * near the end and the second for the end itself.
 */
#include "core/GameSettings.h"
#include "engine/render/Camera.h"
#include "tests/games/arena/VezazAde/PaintAndBank.h"

namespace kb::VezazAde {
namespace {

using PaintMatch = PaintAndBank;

TEST_F(PaintMatch, TheClockRoundsItsSecondsTurnsRedAndTicksOnceInTheLastTen) {
    Launch(12, 2);
    RunUntilPlay();
    RunFrames();
    const ui::Text& clock = *Manager().timerText;
    EXPECT_EQ(clock.text, "45");
    // About 34 seconds into the match. The clock is already red here, but the ticking has not
    // begun.
    ASSERT_TRUE(RunUntil([&] { return Manager().playTimeCounter < 11; }, 40));
    EXPECT_EQ(clock.color, GameManager::kLastSecondsColor);
    EXPECT_FALSE(Manager().anases->IsPlaying());
    // From just under 11 this leads to just under 10, where the ticking starts.
    RunFor(1.05f);
    EXPECT_TRUE(Manager().anases->IsPlaying());
    TakeSounds();

    std::vector<std::string> shown;
    while (Status() == "Play") {
        // A text is added only when it differs from the one before, so the list holds the sequence
        // shown, not one entry per frame.
        if (shown.empty() || shown.back() != clock.text) shown.push_back(clock.text);
        RunFrames();
    }
    EXPECT_EQ(shown.back(), "1");
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "0"), 0);
    EXPECT_EQ(clock.text, "");
    EXPECT_EQ(TimesHeard("timer"), 0);  // Started once in the match, and not again.
    EXPECT_FALSE(Manager().anases->IsPlaying());
}

// Slots that are not in play have no score to lead with.
TEST_F(PaintMatch, WhenNobodyHasBankedEveryPlayerInPlayWinsAndNobodyElse) {
    Start(2);
    const Transform& camera = Camera::Main()->transform();
    // Copied by value, since camera is a reference and follows every later movement.
    const Pose home{camera.Position(), camera.Euler()};
    ASSERT_TRUE(RunUntil([] { return Status() == "End"; }, 50));
    // Both stand at zero and share the win; winners count from 1.
    EXPECT_EQ(Winners(), (std::vector<int>{1, 2}));
    RunFor(0.5f);
    for (const int seat : {0, 1}) EXPECT_TRUE(Player(seat).anim->GetBool("Won")) << seat;
    // It keeps its height and tilt, and only turns about the last leader.
    EXPECT_NEAR(camera.Position().y, home.position.y, 0.01f);
    EXPECT_NEAR(camera.Euler().x, home.euler.x, 0.01f);
    // With several leaders the camera circles the last of them, here seat 1.
    EXPECT_EQ(Camera::Main()->object().Get<common::CameraOrbit>()->karakter, Ref<Object>(Player(1).object()));
}

TEST_F(PaintMatch, OneClearLeaderHasTheCameraBesideItAndTheOthersLieDown) {
    Start(3);
    Player(1).SetScore(4);
    ASSERT_TRUE(RunUntil([] { return Status() == "End"; }, 50));
    EXPECT_EQ(Winners(), (std::vector<int>{2}));
    RunFor(0.15f);
    const Vec3 winner = Where(1);
    const Vec3 camera = Camera::Main()->transform().Position();
    // Ten units to the side of the winner along x and at a height of 15, instead of the height
    // kept in a shared win.
    EXPECT_NEAR(camera.x, winner.x + 10, 0.5f);
    EXPECT_NEAR(camera.y, 15, 0.01f);
    EXPECT_NEAR(camera.z, winner.z, 0.5f);
    EXPECT_TRUE(Player(1).anim->GetBool("Won"));
    for (const int seat : {0, 2}) EXPECT_TRUE(Player(seat).anim->GetBool("isDead")) << seat;
    const float setting = GameSettings::Instance()->mainMusicVolume;
    // A quarter of the setting at the end, where a pause leaves half.
    EXPECT_NEAR(SoundController::Instance()->MusicSource->volume, setting / 4, 1e-5f);
    ASSERT_TRUE(RunUntilOver(6));
}

TEST_F(PaintMatch, CrownsGoToEveryLeaderWithAPopEach) {
    Start(3);
    Player(0).SetScore(3);
    EXPECT_TRUE(Player(0).crown->IsSwitchedOn());
    EXPECT_EQ(TimesHeard("pop"), 1);
    TakeSounds();
    Player(2).SetScore(3);
    for (const int seat : {0, 2}) EXPECT_TRUE(Player(seat).crown->IsSwitchedOn()) << seat;
    EXPECT_FALSE(Player(1).crown->IsSwitchedOn());
    // Seat 0 was crowned already and pops again, so a change among the leaders sounds once for
    // each of them, not just for the newcomer.
    EXPECT_EQ(TimesHeard("pop"), 2);
    Player(1).SetScore(4);
    // A single higher score takes the crown from all who shared it.
    for (const int seat : {0, 2}) EXPECT_FALSE(Player(seat).crown->IsSwitchedOn()) << seat;
    EXPECT_TRUE(Player(1).crown->IsSwitchedOn());
    EXPECT_EQ(Player(1).scoreText->text, "4");
}

TEST_F(PaintMatch, PausingSilencesTheTickingAndResumingStartsItAgain) {
    Start(2);
    const float setting = GameSettings::Instance()->mainMusicVolume;
    EXPECT_FLOAT_EQ(SoundController::Instance()->MusicSource->volume, setting);  // At once, with no fade.
    // The ticking begins some 35 seconds into the match, within the limit of 40.
    ASSERT_TRUE(RunUntil([] { return Manager().anases->IsPlaying(); }, 40));
    PressBack();
    EXPECT_EQ(Status(), "Pause");
    EXPECT_FALSE(Manager().anases->IsPlaying());
    EXPECT_FLOAT_EQ(SoundController::Instance()->MusicSource->volume, setting / 2);
    // Two seconds behind the panel must not cost any playing time.
    const float left = Manager().playTimeCounter;
    RunFor(2);
    EXPECT_FLOAT_EQ(Manager().playTimeCounter, left);
    PressBack();
    EXPECT_EQ(Status(), "Play");
    EXPECT_TRUE(Manager().anases->IsPlaying());
    EXPECT_FLOAT_EQ(SoundController::Instance()->MusicSource->volume, setting);
}

}  // namespace
}  // namespace kb::VezazAde
