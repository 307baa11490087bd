// What must hold for every game in the build. `ctest -R Game07` runs it for one.

#include "core/GameSettings.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/Resident.h"
#include "tools/playtest/commands/Match.h"
#include "tools/playtest/commands/Monkey.h"

namespace kb::playtest {
namespace {

// A winner may leave the screen for a moment, as when the camera swings round to it or it wraps across an edge.
constexpr float kMomentOutOfSight = 0.5f;

class EveryGame : public testing::TestWithParam<int>, private FirstDay {
protected:
    static MatchResult ExpectMatchToEnd(int players, std::uint64_t seed = 1) {
        const MatchResult match = Rehearse({.seed = seed}, {.game = GetParam(), .players = players});
        EXPECT_TRUE(match.ended);
        EXPECT_EQ(match.errors, 0);
        EXPECT_TRUE(match.winners) << "neither a winner nor a draw was announced";
        for (const int seat : match.winners.value_or(std::vector<int>{})) {
            EXPECT_TRUE(seat >= 1 && seat <= players) << "seat " << seat << " won";
        }
        ExpectWinnerInSight(match);
        return match;
    }

    // From the decision to the end panel, frame by frame.
    static void ExpectWinnerInSight(const MatchResult& match) {
        if (match.winners.value_or(std::vector<int>{}).empty()) return;
        EXPECT_TRUE(std::any_of(match.moments.begin(), match.moments.end(), [](const Moment& moment) {
            return !moment.winnersSeen.empty();
        })) << "the winner was never seen";
        const std::optional<OutOfSight> out = WinnerOutOfSight(match.moments);
        if (!out) return;
        EXPECT_LE(out->to - out->from, kMomentOutOfSight)
            << "a winner was out of sight from " << out->from << " s to " << out->to << " s, first at "
            << fmt::format("({:.2f}, {:.2f})", out->seen.front().x, out->seen.front().y) << " on the viewport";
    }
};

TEST_P(EveryGame, EndsForTwoTheSameWayEachTime) {
    const MatchResult first = ExpectMatchToEnd(2);
    EXPECT_EQ(ExpectMatchToEnd(2).hash, first.hash);
}

TEST_P(EveryGame, EndsForThree) {
    ExpectMatchToEnd(3);
}

TEST_P(EveryGame, EndsForFour) {
    ExpectMatchToEnd(4);
}

// Where a winner ends up depends on how the match went, so two more of them for each count.
TEST_P(EveryGame, KeepsTheWinnerInSightWhateverTheMatch) {
    for (const std::uint64_t seed : {2, 3}) {
        for (const int players : {2, 3, 4}) {
            SCOPED_TRACE(testing::Message() << players << " players, seed " << seed);
            ExpectMatchToEnd(players, seed);
        }
    }
}

TEST_P(EveryGame, SurvivesTheMonkey) {
    const MonkeyResult monkey = RunMonkey({}, {.game = GetParam(), .seconds = 90});
    EXPECT_TRUE(monkey.reachedMenu);
    EXPECT_EQ(monkey.errors, 0);
}

class OneRun : public GameTest {
protected:
    // From a game's pause panel, or its end panel if the match is over by then.
    void TapNextGame() {
        PressBack();
        if (!RunUntil([] { return ShowsButton("NextGameButton"); }, 1)) {
            ASSERT_TRUE(RunUntil([] { return ShowsButton("NextGameButton"); }, 60)) << "neither panel came";
        }
        Tap("NextGameButton");
        RunFor(0.5f);
    }
};

// Each game is played for a while and left through the next game's button, so that whatever one leaves behind
// meets the next, and the sum of it the menu at the end.
TEST_F(OneRun, WalksThroughEveryGameAndLeavesNothingBehind) {
    const std::vector<int> games = BuiltGames();
    ASSERT_TRUE(ReturnToMenu());
    const GameSettings& settings = *GameSettings::Instance();
    const float effects = settings.mainGameVolume;
    const float music = settings.mainMusicVolume;
    const float frame = time::TargetFrameDuration();
    const std::size_t livesInMenu = Tracked::LiveCount();
    const double memoryInMenu = ResidentMegabytes();

    OpenPopup(games.front());
    for (std::size_t i = 0; i < games.size(); ++i) {
        const int game = games[i];
        SCOPED_TRACE(testing::Message() << "game " << game);
        ChoosePlayers(game, 2 + static_cast<int>(i % 3));
        PilotOn();
        RunFor(8);
        PilotOff();
        if (i + 1 == games.size()) break;
        if (games[i + 1] == game + 1) {
            TapNextGame();
        } else {
            OpenPopup(games[i + 1]);
        }
    }
    ASSERT_TRUE(ReturnToMenu());
    RunFor(2);

    EXPECT_EQ(time::Scale(), 1);
    EXPECT_EQ(time::PhysicsStep(), time::kDefaultPhysicsStep);
    EXPECT_EQ(time::TargetFrameDuration(), frame);
    EXPECT_EQ(settings.mainGameVolume, effects);
    EXPECT_EQ(settings.mainMusicVolume, music);
    EXPECT_LE(Tracked::LiveCount(), livesInMenu) << "objects, components or subscriptions outlived their games";
#ifndef __SANITIZE_ADDRESS__  // Which holds on to what is freed, to catch its later use.
    EXPECT_LT(ResidentMegabytes() - memoryInMenu, 64) << "megabytes kept after all the games";
#endif
    std::printf("after %zu games: %+ld lives, %+.0f MB resident\n", games.size(),
                static_cast<long>(Tracked::LiveCount()) - static_cast<long>(livesInMenu),
                ResidentMegabytes() - memoryInMenu);
}

// Fingers and the back key in the scene's very first frame, before anything in it has started.
class FirstFrame : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(FirstFrame, TakesFingersAndTheBackKeyBeforeTheSceneHasStarted) {
    OpenPopup(GetParam());
    ChoosePlayers(GetParam(), 4);
    for (int seat = 0; seat < 4; ++seat) fingers().Hold(seat);
    PressBack();
    RunFor(0.5f);
    for (int seat = 0; seat < 4; ++seat) fingers().Release(seat);
    RunFor(2);
    EXPECT_TRUE(ReturnToMenu());
}

INSTANTIATE_TEST_SUITE_P(, FirstFrame, testing::ValuesIn(BuiltGames()),
                         [](const auto& game) { return fmt::format("Game{:02}", game.param); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FirstFrame);

INSTANTIATE_TEST_SUITE_P(, EveryGame, testing::ValuesIn(BuiltGames()),
                         [](const auto& game) { return fmt::format("Game{:02}", game.param); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryGame);

}  // namespace
}  // namespace kb::playtest
