/*
 * Plays matches from the launch to the result and the restart, and checks status, winner, buttons,
 * camera and music on the way. Players are put out by name through the manager and not by a ball,
 * so a test decides the order itself. Calm keeps stray balls from changing the result; the pause
 * test leaves it out because it needs the spawner at work. Winners() stays empty until a match is
 * decided and is empty again after a restart.
 */
#include <fmt/core.h>

#include "core/GameSettings.h"
#include "tests/games/arena/ZuziDuvev/SnowFight.h"

namespace kb::ZuziDuvev {
namespace {

class SnowFightMatch : public SnowFight {
protected:
    // The manager knows players by names that count from 1, so seat 0 is Player1.
    static void Eliminate(int seat) { Manager().EliminateThePlayer(fmt::format("Player{}", seat + 1)); }
};

TEST_F(SnowFightMatch, StartsWithTheChosenSlotsAndSwoopsTheCameraDown) {
    for (const int players : {2, 3, 4}) {
        SCOPED_TRACE(testing::Message() << players << " players");
        // Start would not do here: it waits 1.1 s after play begins and drops the sounds, and with
        // them the camera's way down and the "fight" clip.
        Launch(7, players);
        float steepest = 0;
        // The condition is never met, so this is a wait of 1.1 s that notes the steepest pitch on
        // the way.
        RunUntil(
            [&] {
                steepest = std::max(steepest, Camera::Main()->transform().LocalEuler().x);
                return false;
            },
            1.1f);
        EXPECT_EQ(Status(), "Play");
        // The end value of 72 alone would not show a swoop; the camera must first have looked down
        // at more than 85 degrees.
        EXPECT_GT(steepest, 85);
        EXPECT_NEAR(Camera::Main()->transform().LocalEuler().x, 72, 0.1f);
        const std::vector<playtest::HeardSound> fight = Heard("fight");
        ASSERT_EQ(fight.size(), 1u);
        EXPECT_NEAR(fight[0].volume, 0.2f * GameSettings::Instance()->mainGameVolume, 1e-4f);
        // The slots without a player still exist. With two players, seats 2 and up must be
        // inactive together with their joysticks.
        for (int seat = 0; seat < kSeatCount; ++seat) {
            EXPECT_EQ(Player(seat).object().IsActive(), seat < players) << seat;
            EXPECT_EQ(Player(seat).pMovement->Joystick->object().IsActive(), seat < players) << seat;
            EXPECT_FALSE(Player(seat).buttonsDead->IsActive()) << seat;
        }
        EXPECT_EQ(Manager().TotalPlayerCount, players);
        ASSERT_TRUE(ReturnToMenu());
        // Leaves the next round to count its own "fight" from nothing.
        TakeSounds();
    }
}

// One row of the table below, with seats from 0. In {3, {0, 2, 1}, 1} seats 0 and 2 settle the
// match, and the later call for seat 1, the winner, must change nothing.
struct Eliminations {
    int players;
    std::vector<int> seats;  // In turn; those after the decision are ignored.
    int winner;
};

TEST_F(SnowFightMatch, TheLastOneStandingWinsOnce) {
    for (const Eliminations& match : {Eliminations{2, {0}, 1}, Eliminations{2, {1}, 0}, Eliminations{3, {0, 2, 1}, 1},
                                      Eliminations{4, {3, 1, 2, 0}, 0}}) {
        SCOPED_TRACE(testing::Message() << match.players << " players, seat " << match.winner << " left");
        Start(match.players);
        Calm();
        for (const int seat : match.seats) {
            // The death animation asks again on every update.
            for (int frame = 0; frame < 3; ++frame) {
                Eliminate(seat);
                RunFrames();
            }
        }
        ASSERT_TRUE(Winners().has_value());
        // The result gives player numbers from 1, so a win for seat 1 reads 2.
        EXPECT_EQ(*Winners(), std::vector<int>{match.winner + 1});
        EXPECT_EQ(Status(), "End");
        // Each seat is asked for three times but may count once: four players give three
        // "eliminated" and one "victory".
        EXPECT_EQ(TimesHeard("eliminated"), match.players - 1);
        EXPECT_EQ(TimesHeard("victory"), 1);
        EXPECT_TRUE(AnimatorOf(match.winner).GetBool("Win"));
        EXPECT_EQ(Manager().EliminatedPlayers.size(), static_cast<std::size_t>(match.players - 1));
        for (int seat = 0; seat < match.players; ++seat) {
            const bool isOut = seat != match.winner;
            EXPECT_EQ(Player(seat).buttonsDead->IsActive(), isOut) << seat;
            EXPECT_EQ(Player(seat).pMovement->Joystick->object().IsActive(), !isOut) << seat;
        }
        EXPECT_FALSE(ShowsButton("MenuButton"));
        ASSERT_TRUE(RunUntilOver(5));
        EXPECT_TRUE(ShowsText("Snow Fight"));
        EXPECT_FALSE(ShowsButton("ContinueButton"));
        ASSERT_TRUE(ReturnToMenu());
    }
}

TEST_F(SnowFightMatch, ANameWithoutASlotEliminatesNobody) {
    Start(2);
    Calm();
    // Player0 and Player5 lie just either side of the four seats. None of these calls may reach a
    // player or end the match.
    for (const char* name : {"Player0", "Player5", "Referee", ""}) Manager().EliminateThePlayer(name);
    RunFrames();
    EXPECT_TRUE(Manager().EliminatedPlayers.empty());
    EXPECT_EQ(TimesHeard("eliminated"), 0);
    EXPECT_EQ(Status(), "Play");
}

TEST_F(SnowFightMatch, PausingClearsTheFieldAndHalvesTheMusic) {
    Start(4);
    RunFor(2);
    // Without a ball on the field before the pause, the empty field after it would prove nothing.
    ASSERT_FALSE(BallsInPlay().empty());
    const Ref<AudioSource> music = SoundController::Instance()->MusicSource;
    const float setting = GameSettings::Instance()->mainMusicVolume;
    ASSERT_FLOAT_EQ(music->volume, setting);

    PressBack();
    EXPECT_EQ(Status(), "Pause");
    EXPECT_TRUE(BallsInPlay().empty());
    EXPECT_FLOAT_EQ(music->volume, setting / 2);
    EXPECT_FALSE(ShowsButton("MenuButton"));
    // Early in a match the two streams together drop a ball about every 2 s, so a spawner still at
    // work would show itself in this time.
    RunFor(3);
    EXPECT_TRUE(ShowsButton("ContinueButton"));
    EXPECT_TRUE(BallsInPlay().empty());
    EXPECT_EQ(TimesHeard("start"), 1);

    PressBack();
    EXPECT_EQ(Status(), "Play");
    EXPECT_FLOAT_EQ(music->volume, setting);
    EXPECT_TRUE(ShowsButton("MenuButton"));
    // Start dropped the "fight" of the launch, so this one belongs to the return to play.
    EXPECT_EQ(TimesHeard("fight"), 1);
    RunFor(2);
    EXPECT_FALSE(BallsInPlay().empty());
}

TEST_F(SnowFightMatch, TheBackKeyDuringTheCelebrationOnlyPullsTheCameraHome) {
    Start(2);
    Calm();
    Object& camera = Camera::Main()->object();
    const float homeHeight = camera.Position().y;
    Eliminate(0);
    RunFor(1);
    // The camera must have come well down towards the winner, or its return home below would prove
    // nothing.
    ASSERT_LT(camera.Position().y, homeHeight * 0.6f);

    PressBack();
    RunFor(0.6f);
    EXPECT_EQ(Status(), "End");
    // Neither panel may open: the status stays End, and the match still runs out by itself.
    EXPECT_FALSE(ShowsButton("ContinueButton"));
    EXPECT_FALSE(ShowsButton("RestartButton"));
    EXPECT_NEAR(camera.Position().y, homeHeight, 0.01f);
    EXPECT_TRUE(RunUntilOver(3));
}

TEST_F(SnowFightMatch, TheWinnerIsInTheCameraForTheWholeCelebration) {
    // The shapes go from 4:3 over 16:9 to 21:9, and the spots are three corners of the rink and
    // its middle, since a corner in a wide or narrow picture is the hardest to frame.
    for (const glm::ivec2& size : {glm::ivec2{1024, 768}, glm::ivec2{1280, 720}, glm::ivec2{1260, 540}}) {
        for (const Vec3& spot : {Vec3{-19, 0, -10}, Vec3{19, 0, 10}, Vec3{0, 0, 0}, Vec3{-19, 0, 10}}) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " at " << spot.x << ", " << spot.z);
            Resize(size);
            Start(2);
            Calm();
            Player(1).transform().SetPosition(spot);
            RunFrames(2);
            Eliminate(0);
            const Camera& camera = *Camera::Main();
            const auto inFrame = [&](Vec3 point) {
                const Vec3 viewport = camera.WorldToViewport(point);
                return viewport.z > 0 && viewport.x > 0.05f && viewport.x < 0.95f && viewport.y > 0.05f &&
                       viewport.y < 0.95f;
            };
            // Gives the camera time to close in. From then on the feet and a point 4.5 above them
            // are checked on each frame, until the match is over or 100 frames have gone by.
            RunFor(0.6f);
            for (int frame = 0; frame < 100 && !IsOver(); ++frame) {
                const Vec3 feet = PositionOf(1);
                ASSERT_TRUE(inFrame(feet) && inFrame(feet + kUp * 4.5f)) << "frame " << frame;
                RunFrames();
            }
            ASSERT_TRUE(ReturnToMenu());
        }
    }
}

TEST_F(SnowFightMatch, RestartingPlaysAgainWithTheSameCount) {
    Start(3);
    Calm();
    Eliminate(0);
    Eliminate(1);
    ASSERT_TRUE(RunUntilOver(6));
    // Read before the tap, so that the restart accounts for exactly one more load.
    const int loads = SceneLoads();
    Tap("Restart");
    RunUntilPlay();
    EXPECT_EQ(SceneLoads(), loads + 1);
    EXPECT_FALSE(Winners().has_value());
    EXPECT_EQ(Manager().TotalPlayerCount, 3);
    EXPECT_TRUE(Manager().EliminatedPlayers.empty());
    // Play begins with the music still below its setting, and 1.2 s later it must have reached it,
    // so the fade runs again after a restart.
    EXPECT_LT(SoundController::Instance()->MusicSource->volume, GameSettings::Instance()->mainMusicVolume);
    RunFor(1.2f);
    for (int seat = 0; seat < 3; ++seat) {
        EXPECT_TRUE(Player(seat).IsStatusEqualsTo(PlayerStatus::Play)) << seat;
        // Seats 0 and 1 were put out before the restart, so their full size shows that nothing of
        // that is carried over.
        EXPECT_EQ(Player(seat).transform().LocalScale(), kOne) << seat;
    }
    EXPECT_FALSE(Player(3).object().IsActive());
    EXPECT_FLOAT_EQ(SoundController::Instance()->MusicSource->volume, GameSettings::Instance()->mainMusicVolume);
}

}  // namespace
}  // namespace kb::ZuziDuvev
