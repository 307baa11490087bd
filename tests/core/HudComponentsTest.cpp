/*
 * Checks three small HUD components on bare scene objects: spinning buttons, score labels that
 * look for their group, and the pulsing tap hint. Each test builds its objects, lets time run and
 * then reads transforms, references or colours. No menu or settings object is set up.
 */
#include "core/FingerTap.h"
#include "core/GameCanvasButton.h"
#include "core/ScoreText.h"
#include "tests/support/SceneTest.h"

namespace kb {
namespace {

using HudComponentsTest = SceneTest;

TEST_F(HudComponentsTest, OnlyTheOpenButtonSpinsFasterWhileHeld) {
    auto& plain = scene().Add("Plain").Add<GameCanvasButton>();
    auto& open = scene().Add("Open").Add<GameCanvasButtonOpen>();
    RunFor(1);
    for (bool pressed : {true, false}) {
        plain.ToggleSpeed(pressed);
        open.ToggleSpeed(pressed);
        RunFor(1);
    }
    // Three seconds at 6 degrees a second give 18. The open button turns 6 + 100 + 6 = 112, with
    // the fast second in the middle while it is held.
    EXPECT_NEAR(plain.transform().Euler().z, 18, 0.01f);
    EXPECT_NEAR(open.transform().Euler().z, 112, 0.01f);
}

TEST_F(HudComponentsTest, AScoreLabelFindsTheNearestGroupUnlessItHasOne) {
    Object& outer = scene().Add("Outer");
    Object& inner = outer.AddChild("Inner");
    outer.Add<ScoreTextMainParent>();
    inner.Add<ScoreTextMainParent>();
    // Row has no group of its own, so the search has to climb past it and stop at Inner, before
    // Outer.
    auto& seeker = inner.AddChild("Row").AddChild("Label").Add<ScoreText>({.LookForParent = true});
    auto& settled = inner.AddChild("Label").Add<ScoreText>({.LookForParent = true, .mainParent = outer});
    RunFrames();
    EXPECT_EQ(seeker.mainParent.Get(), &inner);
    EXPECT_EQ(settled.mainParent.Get(), &outer);
}

TEST_F(HudComponentsTest, ATapHintTakesItsPlaceAndPulsesOnceASecond) {
    Object& hint = scene().Add("Hint");
    auto& rect = hint.Add<ui::Rect>();
    auto& print = hint.AddChild("Print").Add<ui::Image>();
    hint.Add<FingerTap>(
        {.touchAreaColor = colors::kRed, .touchArea = print, .touchAreaIndicatorScreenPos = {0.25f, 0.75f, 0}});
    // The second cycle shows that the pulse returns to its start. Scale and opacity run against
    // each other: the hint is largest when the print is transparent.
    for (int cycle = 0; cycle < 2; ++cycle) {
        RunFor(0.5f);
        EXPECT_TRUE(Near(hint.LocalScale(), Vec3(1.9052559f), 0.05f));
        EXPECT_NEAR(print.color.a, 0, 0.1f);
        RunFor(0.5f);
        EXPECT_TRUE(Near(hint.LocalScale(), Vec3(1.5588457f), 0.05f));
        EXPECT_NEAR(print.color.a, 1, 0.1f);
    }
    EXPECT_EQ(rect.anchor, Vec2(0.25f, 0.75f));
}

}  // namespace
}  // namespace kb
