/*
 * Drives the menu by touches and scene loads to check the single settings object behind it: the
 * start-up splash, the loading bar, the circular order of the games and the pop-up. Tests begin
 * with Start or StartAndWait, and those that need a game opened from the menu go on to Launch.
 * Timing is counted in frames or seconds of the run, so the order of the waits matters.
 */
#include "tests/menu/MenuTest.h"

namespace kb {
namespace {

using GameSettingsTest = MenuTest;

TEST_F(GameSettingsTest, TheSplashTakesTheTouchesForTwoSecondsOfEachRun) {
    Start();
    RunFor(1);
    EXPECT_NEAR(settings().loadingBar->fillAmount, 0.3f + 0.31f, 0.02f);  // From where the page's loader left it.
    RunFor(0.9f);
    EXPECT_FALSE(CanTap("Game1"));
    RunFor(0.5f);
    TapAndWait("CloseButton");
    EXPECT_TRUE(CanTap("Game1"));

    // A second visit to the menu in the same run shows no splash, so two frames are enough here.
    scenes::Load(kMenuScene);
    RunFrames(2);
    EXPECT_TRUE(CanTap("Game1"));
}

TEST_F(GameSettingsTest, TheBarFillsInTenFramesAndTheEleventhLoads) {
    StartAndWait();
    TapAndWait("Game7");
    Tap("Players3");
    for (int step = 1; step <= 10; ++step) {
        // The tap has already put the bar at 0.1. The tenth pass sees it full with the menu still
        // active, and one more frame loads the game.
        EXPECT_NEAR(settings().loadingBar->fillAmount, 0.1f * step, 1e-5f);
        EXPECT_EQ(scenes::ActiveIndex(), kMenuScene);
        EXPECT_FALSE(CanTap("Players4") || CanTap("Game1"));
        RunFrames();
    }
    EXPECT_EQ(scenes::ActiveIndex(), 7);
    EXPECT_EQ(settings().chosenPlayerCount, 3);
    EXPECT_EQ(settings().loadingPanel->LocalScale(), kZero);
}

TEST_F(GameSettingsTest, TheFirstOneSurvivesTheMenusCopies) {
    StartAndWait();
    const Ref<GameSettings> first = GameSettings::Instance();
    Launch(3, 4);
    scenes::Load(kMenuScene);
    RunFrames(2);
    EXPECT_EQ(scene().FindAll<GameSettings>(), std::vector{first});
    EXPECT_EQ(first->chosenPlayerCount, 4);
    EXPECT_EQ(first->currentGameSO->gameSceneNr, 3);
}

TEST_F(GameSettingsTest, NeighboursWrapAtBothEnds) {
    StartAndWait();
    // Each row is a game, its predecessor and its successor: 1 steps back to 21, and 21 steps on
    // to 1.
    for (const auto& [game, prev, next] : {std::array{1, 21, 2}, {20, 19, 21}, {21, 20, 1}}) {
        scenes::Load(game);
        RunFrames();
        EXPECT_EQ(settings().GetPrevGame().gameSceneNr, prev);
        EXPECT_EQ(settings().GetNextGame().gameSceneNr, next);
    }
}

TEST_F(GameSettingsTest, AMarkedButtonInAGameOpensThePopup) {
    StartAndWait();
    Launch(2);
    TapAndWait("Game5");
    EXPECT_TRUE(Shows("Last Bus Home"));
    TapAndWait("CloseButton");
    EXPECT_FALSE(Shows("Last Bus Home"));
    EXPECT_TRUE(CanTap("Game5"));
}

TEST_F(GameSettingsTest, APopupOpenedWhileItClosesStaysOpen) {
    StartAndWait();
    Launch(2);
    // Reopens at ten different points of the closing, because a leftover closing step could hide
    // the new pop-up.
    for (int frames = 1; frames <= 10; ++frames) {
        settings().CloseGamePopup();
        RunFrames(frames);
        settings().OpenGamePopup(5);
        RunFor(0.4f);
        EXPECT_TRUE(CanTap("Players2")) << frames;
    }
}

}  // namespace
}  // namespace kb
