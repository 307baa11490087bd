
/*
 * Follows the menu's settings from the stored keys to what the player sees and hears. Each test
 * writes keys to the store or taps a control, then reads the store, the shared settings object,
 * the visible texts or the sounds. The store outlives a Start, so a second Start within a test
 * stands for a later visit, and a store that was cleared before it stands for a first one. Keys
 * must therefore be written before the Start that is to read them.
 */
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Store.h"
#include "engine/render/Quality.h"
#include "menu/GUIController.h"
#include "menu/SoundController.h"
#include "tests/menu/MenuTest.h"

namespace kb::MainMenu {
namespace {

using SettingsTest = MenuTest;

TEST_F(SettingsTest, TheFirstStartSetsTheDefaultsAndShowsTheNoticeOnce) {
    // A choice of 2 means low on a later start. Here Quality must still come out as 1, the value
    // for high, because a first start does not follow a stored choice.
    store::SetInt("GrafikAyar", 2);
    Start();
    EXPECT_EQ(store::GetInt("Quality"), 1);
    EXPECT_EQ(store::GetFloat("mainGameVolume"), 0.5f);
    EXPECT_EQ(store::GetFloat("mainMusicVolume"), 0.04f);
    EXPECT_EQ(settings().mainGameVolume, 0.5f);
    // Together the two waits pin the notice down to between 1.9 and 2.4 seconds after Start.
    RunFor(1.9f);
    EXPECT_FALSE(Shows("Welcome!"));
    RunFor(0.5f);
    EXPECT_TRUE(Shows("Welcome!"));

    // Zero is a real choice and must survive the restart. It may not be taken for a missing value
    // and replaced by the default of 0.5, and the music volume must stay as it was.
    GUIController::Instance()->mainVolumeSlider->SetValue(0);
    Start();
    RunFor(3);
    EXPECT_FALSE(Shows("Welcome!"));
    EXPECT_EQ(settings().mainGameVolume, 0);
    EXPECT_EQ(settings().mainMusicVolume, 0.04f);
}

TEST_F(SettingsTest, TheNoticeShowsKeysOnlyToThoseWhoMayPlayByKeys) {
    const struct {
        const char* device;
        // Runs after Start and before the notice is due, so the notice has to reckon with input
        // that arrives while the app is already running.
        void (*meanwhile)();
        bool showsKeys;
    } kCases[] = {
        {"keyboard and mouse", [] { input::KeyChanged("W", true); }, true},
        {"a touch seen",
         [] {
             // The finger is up again before the next frame, so a touch that is already over has
             // to count as well.
             input::PointerDown(1, {2, 2}), input::PointerUp(1);
         },
         false},
        {"touch screen", input::ReportTouchScreen, false},
    };
    for (const auto& expected : kCases) {
        // The notice comes only once per store, so each case needs an empty one.
        store::Clear();
        Start();
        expected.meanwhile();
        RunFor(2.5f);
        // Without the notice the checks for absent key texts would pass for the wrong reason, so
        // the test ends here if it is missing.
        ASSERT_TRUE(Shows("Welcome!")) << expected.device;
        EXPECT_EQ(Shows("Steer: W A S D\nButton: C"), expected.showsKeys) << expected.device;
        EXPECT_EQ(Shows("No touch screen? These keys and the mouse stand in for fingers."), expected.showsKeys)
            << expected.device;
        for (const char* character : {"FOX", "PENGUIN", "FROG", "CAT"}) {
            EXPECT_EQ(Shows(character), !expected.showsKeys) << expected.device << ", " << character;
        }
    }
}

TEST_F(SettingsTest, LaterStartsApplyTheStoredChoice) {
    // The two keys number the qualities differently: the choices 0, 1 and 2 are stored as 1, 0 and
    // 2, for high, medium and low. A choice out of range, such as 7, ends up as high.
    const struct {
        int choice;
        int stored;
        render::Quality applied;
        const char* line;
    } kCases[] = {
        {1, 0, render::Quality::Medium, "Q Setting:  Balanced   Q Level:0"},
        {0, 1, render::Quality::High, "Q Setting:  Finest   Q Level:1"},
        {2, 2, render::Quality::Low, "Q Setting:  Fastest   Q Level:2"},
        {7, 1, render::Quality::High, "Q Setting:  Finest   Q Level:1"},
    };
    // Marks the store as one from an earlier day. Otherwise the first start would put the quality
    // on high, whatever the choice.
    store::SetInt("attentionMesage", 1);
    for (const auto& expected : kCases) {
        store::SetInt("GrafikAyar", expected.choice);
        Start();
        EXPECT_EQ(store::GetInt("Quality"), expected.stored);
        EXPECT_EQ(render::quality, expected.applied);
        EXPECT_EQ(GUIController::Instance()->logText->text, expected.line);
    }
}

TEST_F(SettingsTest, TheArrowsStopAtTheEnds) {
    StartAndWait();
    TapAndWait("SettingsButton");
    Names logged;
    // The sink holds a reference to the local list, so it must be taken out again before the test
    // returns.
    log::SetSink([&](std::string_view line) { logged.emplace_back(line); });
    for (const auto& [arrow, label, choice] : {std::tuple{"Next", "HIGH", 0},
                                               {"Prev", "MEDIUM", 1},
                                               {"Prev", "LOW", 2},
                                               {"Prev", "LOW", 2},
                                               {"Next", "MEDIUM", 1}}) {
        TapAndWait(std::string(arrow) + "QualityButton");
        EXPECT_TRUE(Shows(label));
        // The fallback of -1 is no valid choice, so a key that was not written cannot pass for 0.
        EXPECT_EQ(store::GetInt("GrafikAyar", -1), choice);
    }
    log::SetSink({});
    // The list is compared as a whole: one line for each tap, also for the one that changes
    // nothing, and no others in between.
    EXPECT_EQ(logged, (Names{"HIGH", "MEDIUM", "low", "low", "MEDIUM"}));
}

TEST_F(SettingsTest, TheSlidersAreHeardAtOnceAndOutlastAGamesMute) {
    StartAndWait();
    TapAndWait("SettingsButton");
    // This far right of the centre the slider stands at about 0.75, the number that the checks
    // below count on.
    Tap("VolumeSlider", 115);
    Tap("MusicSlider");
    const float music = settings().mainMusicVolume;
    EXPECT_GT(music, 0.1f);
    EXPECT_EQ(SoundController::Instance()->MusicSource->volume, music);
    TapAndWait("CloseButton");
    // The last sound is played at 0.2 of the game volume: 0.75 * 0.2 = 0.15.
    EXPECT_NEAR(lastVolume, 0.75f * 0.2f, 0.005f);

    Launch(5);
    // Mutes as a game would, in the shared settings object only. The store keeps the player's
    // volumes, and loading the menu must bring them back from there.
    settings().mainGameVolume = settings().mainMusicVolume = 0;
    scenes::Load(kMenuScene);
    RunFrames(2);
    EXPECT_NEAR(settings().mainGameVolume, 0.75f, 0.01f);
    EXPECT_EQ(settings().mainMusicVolume, music);
}

TEST_F(SettingsTest, OddStoredVolumesAreClampedOrPassedOver) {
    // 7.5 is cut to 1 and -2 to 0. A whole number counts as a volume too, so 3 becomes 1, while a
    // text gives 0 and not the default of 0.5.
    const std::pair<store::Value, float> kCases[] = {{7.5f, 1}, {-2.0f, 0}, {3, 1}, {"loud", 0}};
    store::SetInt("musicTimeGiris", 1);
    for (const auto& [stored, expected] : kCases) {
        for (const char* key : {"mainGameVolume", "mainMusicVolume"}) {
            // Just one of the three matches, so the value is stored under its own type.
            if (const auto* number = std::get_if<float>(&stored)) store::SetFloat(key, *number);
            if (const auto* whole = std::get_if<int>(&stored)) store::SetInt(key, *whole);
            if (const auto* text = std::get_if<std::string>(&stored)) store::SetString(key, *text);
        }
        Start();
        EXPECT_EQ(settings().mainGameVolume, expected);
        EXPECT_EQ(settings().mainMusicVolume, expected);
    }
}

}  // namespace
}  // namespace kb::MainMenu
