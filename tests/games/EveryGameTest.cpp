// What must hold for every game in the build. `ctest -R Game07` runs it for one.

#include "tests/support/GameTest.h"
#include "tools/playtest/commands/Match.h"
#include "tools/playtest/commands/Monkey.h"

namespace kb::playtest {
namespace {

std::vector<int> BuiltGames() {
    std::vector<int> games;
    for (const SceneEntry& entry : app::Scenes()) {
        if (entry.buildIndex != 0) games.push_back(entry.buildIndex);
    }
    return games;
}

class EveryGame : public testing::TestWithParam<int>, private FirstDay {
protected:
    static MatchResult ExpectMatchToEnd(int players) {
        const MatchResult match = Rehearse({}, {.game = GetParam(), .players = players});
        EXPECT_TRUE(match.ended);
        EXPECT_EQ(match.errors, 0);
        EXPECT_TRUE(match.winners) << "neither a winner nor a draw was announced";
        for (const int seat : match.winners.value_or(std::vector<int>{})) {
            EXPECT_TRUE(seat >= 1 && seat <= players) << "seat " << seat << " won";
        }
        return match;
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

TEST_P(EveryGame, SurvivesTheMonkey) {
    const MonkeyResult monkey = RunMonkey({}, {.game = GetParam(), .seconds = 90});
    EXPECT_TRUE(monkey.reachedMenu);
    EXPECT_EQ(monkey.errors, 0);
}

INSTANTIATE_TEST_SUITE_P(, EveryGame, testing::ValuesIn(BuiltGames()),
                         [](const auto& game) { return fmt::format("Game{:02}", game.param); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryGame);

}  // namespace
}  // namespace kb::playtest
