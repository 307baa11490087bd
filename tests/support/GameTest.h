#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "tests/support/SceneTest.h"
#include "tools/playtest/Driver.h"

namespace kb {

// The build indices of the games in this build, in order.
std::vector<int> BuiltGames();

// Leaves the app as it is on its first day, with nothing that reaches the world outside.
struct FirstDay {
    FirstDay();
};

// The whole app on a virtual clock, starting in the menu. See playtest::Driver for what it can be told:
//
//     Launch(7, 2);
//     RunUntilPlay();
//     fingers().Steer(0, {1, 0});
//     RunFor(1);
//     EXPECT_EQ(TimesHeard("snowExplode"), 1);
//
// A test fails if an error is reported that it did not expect.
class GameTest : public testing::Test, private FirstDay, protected playtest::Driver {
protected:
    explicit GameTest(const playtest::DriverSettings& settings = {}) : Driver(settings) {}
    ~GameTest() override;

    // Past the countdown. Throws, which ends the test, if the status does not become Play.
    void RunUntilPlay();
    // Whether the last panel has come within the time.
    bool RunUntilOver(float seconds = 600);

    static std::string Status() { return playtest::Status(); }
    static bool ShowsText(std::string_view text);
    static bool ShowsButton(std::string_view button) { return static_cast<bool>(playtest::FindButton(button)); }
    // By the name that the game gives the clip, since TakeSounds was last called.
    int TimesHeard(std::string_view clip) const;

    void ExpectErrors(int count) { expectedErrors_ += count; }

    // For a game that never hides its menu button, from the middle of play: the button pauses and resumes, and it
    // stays while `decide` ends the match and over the end panel, where it changes nothing.
    void ExpectTheMenuButtonToStayToTheEnd(const std::function<void()>& decide);

private:
    int expectedErrors_ = 0;
};

}  // namespace kb
