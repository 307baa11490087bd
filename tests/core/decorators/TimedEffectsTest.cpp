/*
 * Checks effects that act at a set moment or on request: clearing broken pieces, dropping a box
 * from a helicopter, showing an advertisement and opening the plain pop-up. The timed tests run
 * until the state changes and then compare the clock. The others replace what lies around the
 * component, with a recording provider or a two-scene game list.
 */
#include <set>

#include "core/PanelLooks.h"
#include "core/decorators/SceneController.h"
#include "core/decorators/boxDestroy.h"
#include "core/decorators/helikopterRandomUgrade.h"
#include "core/decorators/reklamKodu.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "tests/support/SceneTest.h"

namespace kb {
namespace {

using TimedEffectsTest = SceneTest;

TEST_F(TimedEffectsTest, BrokenPiecesTurnIntoTriggersAndThenGo) {
    const Ref<Object> piece = scene().Add("Piece");
    const auto& collider = piece->Add<MeshCollider>();
    Object& goneEarly = scene().Add("Gone early");
    // The object destroyed below stands first in the list, so the clearing has to pass over a dead
    // reference to reach the piece.
    const auto& clearer = scene().Add("Box").Add<boxDestroy>({.box = {goneEarly, piece}});
    goneEarly.Destroy();
    ASSERT_TRUE(RunUntil([&] { return collider.isTrigger; }));
    EXPECT_NEAR(time::SinceSceneLoad(), 1, 0.04f);
    // The reference turns false once its object is destroyed, about five seconds after the
    // collider became a trigger.
    ASSERT_TRUE(RunUntil([&] { return !piece; }));
    EXPECT_NEAR(time::SinceSceneLoad(), 6, 0.06f);
    EXPECT_FALSE(clearer.IsEnabled());
}

TEST_F(TimedEffectsTest, TheHelicopterDropsItsBoxAtOneOfTwoMomentsAndLeavesIt) {
    std::set<int> tenthsOfFlight;
    for (int flight = 0; flight < 8; ++flight) {
        const double start = time::Now();
        const Ref<Object> helicopter = scene().Add("Helicopter");
        const Ref<Object> box = helicopter->AddChild("Box");
        const auto& body = box->Add<RigidBody>({.isKinematic = true});
        helicopter->Add<helikopterRandomUgrade>({.box = box});
        ASSERT_TRUE(RunUntil([&] { return !body.isKinematic; }));
        // Cut to whole tenths, so a drop seen at 3.04 s still counts as 30.
        tenthsOfFlight.insert(static_cast<int>((time::Now() - start) * 10));
        RunFor(4.9f);
        EXPECT_TRUE(helicopter);
        RunFor(0.2f);
        EXPECT_FALSE(helicopter);
        // The box began as a child of the helicopter, so it has to be detached before the
        // helicopter goes.
        EXPECT_TRUE(box);
    }
    // Both moments must turn up within the eight flights, and no other.
    EXPECT_EQ(tenthsOfFlight, (std::set{30, 43}));
}

TEST_F(TimedEffectsTest, AnInterstitialIsShownWhenReadyAndAskedForOtherwise) {
    // Writes down the calls in order and lets the test decide when an advertisement is ready.
    struct Provider : services::MobileServices {
        void LoadInterstitial() override { calls += "load "; }
        void ShowInterstitial() override { calls += "show "; }
        bool IsInterstitialReady() const override { return isReady; }

        std::string calls;
        bool isReady = false;
    } provider;
    auto& starter = scene().Add("Advertising").Add<reklamKodu>(provider);
    EXPECT_TRUE(provider.IsInitialized());
    RunFrames();
    starter.ShowInterstitalAds();
    provider.isReady = true;
    starter.ShowInterstitalAds();
    // The first load comes from starting up, the second from a request while nothing was ready,
    // and only the last request shows something.
    EXPECT_EQ(provider.calls, "load load show ");
}

TEST_F(TimedEffectsTest, ThePlainPopupPresentsAGameAndLoadsItWithoutTheBar) {
    // The game's scene number has to match the index it gets in the list below, because the pop-up
    // loads by that number.
    const auto buildLobby = [](Scene& lobby) { AddGameSettings(lobby, {{.gameSceneNr = 1, .gameName = "Tiny"}}); };
    Restart({{0, "Lobby", buildLobby}, {1, "Tiny", [](Scene&) {}}});
    Object& popup = scene().Add("Popup", {.scale = kZero});
    auto& controller = popup.Add<SceneController>(
        {popup, popup.Add<ui::Text>(), popup.AddChild("Description").Add<ui::Text>(), popup.Add<ui::Image>()});

    controller.OpenGamePopup(1);
    RunFor(0.25f);
    EXPECT_EQ(popup.LocalScale(), kOne);
    EXPECT_EQ(controller.gamePopupNameText->text, "Tiny");

    controller.OnClickSceneButtons(3);
    // One frame is enough, as no loading bar has to fill first.
    RunFrames();
    EXPECT_EQ(scenes::ActiveIndex(), 1);
    EXPECT_EQ(GameSettings::Instance()->chosenPlayerCount, 3);
}

}  // namespace
}  // namespace kb
