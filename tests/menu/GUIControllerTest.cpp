#include "menu/GUIController.h"

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Services.h"
#include "menu/SoundController.h"
#include "tests/menu/MenuTest.h"

namespace kb::MainMenu {
namespace {

using GUIControllerTest = MenuTest;

TEST_F(GUIControllerTest, EveryTileOpensItsGamesPopupOnEveryShapeOfScreen) {
    StartAndWait();
    // At a height of 720 these are screens of 4:3, 16:9 and 21:9.
    for (const int width : {960, 1280, 1680}) {
        screen::SetWindowSize(width, 720);
        for (const GameInfoSO& game : settings().games) {
            TapAndWait("Game" + std::to_string(game.gameSceneNr));
            // Compares addresses: the menu has to point at the entry in the settings, not at a
            // copy.
            EXPECT_EQ(settings().lastChosenGameSO, &game);
            EXPECT_TRUE(Shows(game.gameDescription));
            TapAndWait("CloseButton");
            EXPECT_FALSE(Shows(game.gameDescription));
        }
    }
}

TEST_F(GUIControllerTest, AGameThatIsNotBuiltIsDimmedAndLaunchesNothing) {
    // Has to be set before the start, which leaves the scene of this game out of the list.
    unbuiltGames = {9};
    StartAndWait();
    const auto opacityOf = [](int game) {
        // Tiles are stored from 0 and games count from 1, so game 9 is tile 8.
        const Ref<Object> tile = GUIController::Instance()->TitremeButton.at(game - 1);
        return tile->FindChild("Picture")->Get<ui::Image>()->color.a;
    };
    EXPECT_LT(opacityOf(9), 0.5f);
    EXPECT_EQ(opacityOf(8), 1);

    TapAndWait("Game9");
    EXPECT_TRUE(Shows("Coming soon"));
    EXPECT_FALSE(CanTap("Players2") || CanTap("Players3") || CanTap("Players4"));
    TapAndWait("CloseButton");
    TapAndWait("Game8");
    EXPECT_FALSE(Shows("Coming soon"));
    TapAndWait("Players2");
    EXPECT_EQ(scenes::ActiveIndex(), 8);
}

TEST_F(GUIControllerTest, MusicStartsAfterASecondFadesAtALaunchAndIsBackAtOnce) {
    // Looked up afresh on each call, because a restart or a scene load replaces the controller.
    const auto music = [] { return SoundController::Instance()->MusicSource; };
    Start();
    RunFor(0.9f);
    EXPECT_FALSE(music()->IsPlaying());
    // 0.9 + 0.2 puts this look at 1.1 seconds, just past the start of the music.
    RunFor(0.2f);
    EXPECT_TRUE(music()->IsPlaying() && music()->loop);
    EXPECT_FLOAT_EQ(music()->volume, 0.04f);

    StartAndWait();
    TapAndWait("Game1");
    // Without the wait of TapAndWait, so that the fade can be looked at while it is under way.
    Tap("Players2");
    EXPECT_EQ(Heard(), (Names{"popup_open", "game_start", "popup_close"}));
    RunFrames(8);
    EXPECT_LT(music()->volume, 0.03f);

    RunFor(1);
    scenes::Load(kMenuScene);
    // Three frames are far less than the second that the first start waits.
    RunFrames(3);
    EXPECT_TRUE(music()->IsPlaying());
}

TEST_F(GUIControllerTest, ThePanelsLeadToTheirAddressesAndCloseAgain) {
    struct Store : services::MobileServices {
        // Holds a reference to the test's list, so review requests and opened addresses end up in
        // one sequence.
        explicit Store(Names& calls) : calls(calls) {}
        void RequestReview() override { calls.push_back("review"); }
        Names& calls;
    };
    StartAndWait();
    Names opened;
    services::SetAddressOpener([&](const std::string& address) { opened.push_back(address); });
    services::SetOwnPages([](std::string_view name) { return fmt::format("own:{}", name); });
    services::SetMobile(std::make_unique<Store>(opened));
    // The order matters, as each panel has to close before the next opener can be reached. Of the
    // 13 taps, three open a panel and three close one, which leaves the 7 entries expected below.
    for (const char* button : {"More", "Website", "About", "Twitter", "Youtube", "Mail", "Close", "Privacy", "Policy",
                               "Close", "RateUs", "Review", "Close"}) {
        TapAndWait(std::string(button) + "Button");
    }
    EXPECT_TRUE(CanTap("Game1"));
    EXPECT_EQ(opened, (Names{
                          "own:about.html",
                          "own:about.html",
                          "https://social.kestrelbay.example/kestrelbay",
                          "https://video.kestrelbay.example/channel/kestrelbay",
                          "mailto:hello@kestrelbay.example?subject=Email&body=About%20the%20Kestrelbay%20APP",
                          "own:privacy.html",
                          "review",
                      }));
    // They ship with the game.
    for (const char* page : {"pages/about.html", "pages/privacy.html"}) EXPECT_NE(assets::LocalPath(page), "") << page;
}

// With nothing open the menu leaves the back key alone, and it leaves the app.
TEST_F(GUIControllerTest, TheBackKeyClosesWhatIsOpenAndIsHeardOnlyThen) {
    const auto pressBack = [this] {
        input::KeyChanged("Escape", true);
        input::KeyChanged("Escape", false);
        RunFor(0.5f);
    };
    StartAndWait();
    EXPECT_FALSE(input::HearsBackKey());
    for (const auto& [opener, inside] : {std::pair{"Game3", "Players2"},
                                         {"SettingsButton", "VolumeSlider"},
                                         {"MoreButton", "WebsiteButton"},
                                         {"PrivacyButton", "PolicyButton"},
                                         {"RateUsButton", "ReviewButton"}}) {
        TapAndWait(opener);
        EXPECT_TRUE(CanTap(inside) && input::HearsBackKey()) << opener;
        pressBack();
        EXPECT_FALSE(CanTap(inside) || input::HearsBackKey()) << opener;
        EXPECT_TRUE(CanTap("Game1")) << opener;
    }
    // A panel over the settings goes first.
    TapAndWait("SettingsButton");
    RunFor(0.5f);
    // Called directly, since the settings are still open at this point.
    GUIController::Instance()->RateUsAc();
    RunFor(0.5f);
    pressBack();
    // The first press closes only the upper panel, and the slider beneath can be reached again.
    EXPECT_TRUE(CanTap("VolumeSlider") && !CanTap("ReviewButton"));
    pressBack();
    EXPECT_FALSE(CanTap("VolumeSlider") || input::HearsBackKey());
}

TEST_F(GUIControllerTest, OneTileShinesAndWobblesForASecondInEveryFive) {
    // Counts a tile only when the animation and the shine run together.
    const auto wobbling = [] {
        const auto& tiles = GUIController::Instance()->TitremeButton;
        return std::count_if(tiles.begin(), tiles.end(), [](Ref<Object> tile) {
            return tile->Get<Animator>()->CurrentState().name == "Wobble" &&
                   tile->GetInChildren<ui::Shine>()->IsPlaying();
        });
    };
    Start();
    // The waits add up to looks at 4.8, 5.2, 6.2, 9.7 and 10.1 seconds: just before and after the
    // fifth second, after the wobble has ended, and around the tenth.
    for (const auto& [wait, expected] : {std::pair{4.8f, 0}, {0.4f, 1}, {1.0f, 0}, {3.5f, 0}, {0.4f, 1}}) {
        RunFor(wait);
        EXPECT_EQ(wobbling(), expected);
    }
}

}  // namespace
}  // namespace kb::MainMenu
