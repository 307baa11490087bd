/*
 * Checks the panel shown when a game is paused or over: its two layouts, its click sounds and the
 * way to neighbouring games. ShowPanel(false) gives the pause layout and ShowPanel(true) the end
 * layout. The tests start inside game 7, so the neighbours are games 6 and 8.
 */
#include "tests/menu/MenuTest.h"

namespace kb {
namespace {

class NewPausePanelTest : public MenuTest {
protected:
    void SetUp() override {
        StartAndWait();
        Launch(7);
    }
};

TEST_F(NewPausePanelTest, HasAPauseLayoutAndAnEndLayout) {
    NewPausePanel& panel = ShowPanel(false);
    EXPECT_TRUE(Shows("PAUSED") && Shows("Boat Race") && Shows("Coop Scoop"));
    EXPECT_TRUE(CanTap("ContinueButton") && CanTap("RestartButton") && CanTap("MainMenuButton"));

    // Set before the panel is shown again, since showing it applies the values.
    panel.twoButtonLayoutValues = {12.9f, -3.5f, 7.6f};
    ShowPanel(true);
    EXPECT_TRUE(Shows("Snow Fight"));
    EXPECT_FALSE(Shows("PAUSED") || CanTap("ContinueButton"));
    EXPECT_TRUE(CanTap("RestartButton") && CanTap("MainMenuButton"));
    // The fractions are cut off towards zero: -3.5 becomes -3, where rounding down would give -4.
    EXPECT_EQ(Vec3(panel.buttonsGroup->top, panel.buttonsGroup->bottom, panel.buttonsGroup->spacing), Vec3(12, -3, 7));
}

TEST_F(NewPausePanelTest, ClicksAtTheEffectVolumeOfTheMoment) {
    ShowPanel(false);
    settings().mainGameVolume = 0.8f;
    for (const char* button : {"ContinueButton", "RestartButton", "MainMenuButton", "PrevGameArrow"}) {
        TapAndWait(button);
        // Reading the sounds also empties the list, so each button has to add exactly one.
        EXPECT_EQ(Heard(), Names{"continueBTN_PausePanel"}) << button;
        EXPECT_FLOAT_EQ(lastVolume, 0.2f);
    }
}

TEST_F(NewPausePanelTest, LaunchesANeighbour) {
    ShowPanel(true);
    TapAndWait("NextGameButton");
    // Drops the sounds heard so far, so that the count below covers only the last tap.
    Heard();
    TapAndWait("Players4");
    EXPECT_EQ(Heard().size(), 2u);
    EXPECT_EQ(scenes::ActiveIndex(), 8);
    EXPECT_EQ(settings().chosenPlayerCount, 4);
    EXPECT_TRUE(CanTap("Game5")) << "the pop-up is still in the way";
}

TEST_F(NewPausePanelTest, ALookAtANeighbourDoesNotRenameTheRestartedGame) {
    ShowPanel(false);
    TapAndWait("PrevGameButton");
    EXPECT_EQ(settings().lastChosenGameSO->gameSceneNr, 6);
    TapAndWait("CloseButton");
    // Game 7 is loaded directly while the last chosen game is still 6, so a title taken from that
    // choice would be wrong.
    scenes::Load(7);
    RunFrames();
    const NewPausePanel& panel = ShowPanel(true);
    EXPECT_EQ(panel.gameTitleText->text, "Snow Fight");
    EXPECT_EQ(panel.prevGameText->text, "Boat Race");
}

}  // namespace
}  // namespace kb
