/*
 * Builds what the game tests share on top of playtest::Driver. The order of the base classes
 * matters: FirstDay empties the store and resets the services before the Driver starts the engine
 * on them. At the other end the destructor unloads the scene and then compares the errors with
 * those expected.
 */
#include "tests/support/GameTest.h"

#include "engine/platform/Services.h"
#include "engine/platform/Store.h"

namespace kb {

std::vector<int> BuiltGames() {
    std::vector<int> games;
    for (const SceneEntry& entry : app::Scenes()) {
        if (entry.buildIndex != 0) games.push_back(entry.buildIndex);
    }
    return games;
}

FirstDay::FirstDay() {
    store::Clear();
    services::Reset();
}

GameTest::~GameTest() {
    // Comes before the count, so that errors raised while the scene unloads are counted too.
    Quit();
    EXPECT_EQ(Errors(), expectedErrors_) << "see the errors above";
}

void GameTest::RunUntilPlay() {
    // Thirty seconds are the limit; the message names the status it got stuck in.
    if (!RunUntil([] { return Status() == "Play"; }, 30)) throw std::runtime_error("the status stays " + Status());
}

bool GameTest::RunUntilOver(float seconds) {
    return RunUntil([this] { return IsOver(); }, seconds);
}

bool GameTest::ShowsText(std::string_view text) {
    const std::vector<std::string> texts = playtest::VisibleTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

void GameTest::ExpectTheMenuButtonToStayToTheEnd(const std::function<void()>& decide) {
    EXPECT_TRUE(ShowsButton("MenuButton"));
    Tap("MenuButton");
    EXPECT_EQ(Status(), "Pause");
    EXPECT_TRUE(ShowsButton("MenuButton"));
    Tap("MenuButton");
    EXPECT_EQ(Status(), "Play");
    decide();
    // The winners are announced before the end panel is up, so the button is checked at both
    // moments.
    ASSERT_TRUE(RunUntil([this] { return Winners().has_value(); }, 1));
    EXPECT_TRUE(ShowsButton("MenuButton"));
    ASSERT_TRUE(RunUntilOver(10));
    EXPECT_TRUE(ShowsButton("MenuButton"));
    Tap("MenuButton");
    EXPECT_EQ(Status(), "End");
}

int GameTest::TimesHeard(std::string_view clip) const {
    const auto isClip = [&](const playtest::HeardSound& sound) { return sound.clip == clip; };
    return static_cast<int>(std::count_if(Sounds().begin(), Sounds().end(), isClip));
}

}  // namespace kb
