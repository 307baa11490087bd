#include "engine/anim/Animator.h"
#include "tests/games/tap/ReriDizi/BoatRace.h"

namespace kb::ReriDizi {
namespace {

using Stepping = BoatRace;

TEST_F(Stepping, QuickTapsGrowUntilTheHalfSecondIsOver) {
    Start(2);
    RunToWindowStart(0);
    std::vector<float> steps;
    for (int tap = 0; tap < 2; ++tap) {
        const float before = X(0);
        Tap(0);
        RunFor(0.15f);
        steps.push_back(X(0) - before);
    }
    RunToWindowStart(0);
    const float before = X(0);
    Tap(0);
    RunFor(0.15f);
    steps.push_back(X(0) - before);

    ASSERT_EQ(steps.size(), 3u);
    EXPECT_NEAR(steps[0], 0.5f, 1e-3f);
    EXPECT_NEAR(steps[1], 1.0f, 1e-3f);
    EXPECT_NEAR(steps[2], 0.5f, 1e-3f);
    EXPECT_EQ(X(1), kStartX);
}

TEST_F(Stepping, AHeldFingerStepsOnceHoweverItMoves) {
    Start(2);
    const float start = X(0);
    Press(0);
    for (const float x : {0.1f, 0.3f, 0.2f, 0.4f}) {
        input::PointerMove(1, screen::Size() * Vec2{x, 0.2f});
        RunFor(0.1f);
    }
    EXPECT_NEAR(X(0), start + 0.5f, 1e-3f);
    EXPECT_TRUE(Boat(0).buttonLight->IsActive());

    Release(0);
    EXPECT_FALSE(Boat(0).buttonLight->IsActive());
    RunFor(0.6f);
    Tap(0);
    RunFor(0.15f);
    EXPECT_NEAR(X(0), start + 1, 1e-3f);
}

TEST_F(Stepping, TheTopQuartersReachNoBoatInARaceOfTwo) {
    Start(2);
    for (const int seat : {2, 3}) Tap(seat);
    RunFor(0.2f);
    for (int seat = 0; seat < kSeatCount; ++seat) EXPECT_EQ(X(seat), kStartX) << seat;
}

// The panel covers the screen and takes every touch, so that nobody's boat moves behind it, not even with the tap on
// "Continue".
TEST_F(Stepping, ThePausePanelKeepsTheTapsFromTheBoats) {
    Start(2);
    PressBack();
    ASSERT_EQ(Status(), "Pause");
    Tap(1);
    Press(0, playtest::CentreOf(*playtest::FindButton("Continue")));
    Release(0);
    ASSERT_EQ(Status(), "Play");
    RunFor(0.15f);
    EXPECT_EQ(X(0), kStartX);
    EXPECT_EQ(X(1), kStartX);

    RunFor(0.3f);  // Until the panel has gone.
    Tap(1);
    RunFor(0.15f);
    EXPECT_NEAR(X(1), kStartX + 0.5f, 1e-3f);
}

TEST_F(Stepping, OnlyThePressedBoatChurnsItsWake) {
    Start(3);
    const auto wakes = [] {
        std::vector<float> speeds;
        for (int seat = 0; seat < 3; ++seat) speeds.push_back(Boat(seat).pPhysics->WaterPFX->speedScale.x);
        return speeds;
    };
    Press(1);
    EXPECT_EQ(wakes(), (std::vector<float>{0.35f, 1, 0.35f}));
    Press(2);  // Not the first boat's press: each hears only its own.
    EXPECT_EQ(wakes(), (std::vector<float>{0.35f, 0.35f, 1}));
    Release(1);
    Release(2);
    EXPECT_EQ(wakes(), (std::vector<float>{0.35f, 0.35f, 0.35f}));
}

// Every press and every release calls the engine rule, and so does each boat as it starts: the second, fourth and so
// on of those calls over the whole race rev the engine that makes them for half a second.
TEST_F(Stepping, EveryOtherEngineCallRevsWhicheverBoatMakesIt) {
    Start(2);  // Four calls so far, one for each boat that started.
    const auto revved = [] { return std::vector<bool>{Boat(0).audio->pitch > 1.05f, Boat(1).audio->pitch > 1.05f}; };
    Press(0);
    EXPECT_EQ(revved(), (std::vector<bool>{false, false}));
    Release(0);
    EXPECT_EQ(revved(), (std::vector<bool>{true, false}));
    RunFor(0.6f);
    EXPECT_EQ(revved(), (std::vector<bool>{false, false}));

    Press(1);
    Press(0);  // A press this time, since the other boat made the call before.
    EXPECT_EQ(revved(), (std::vector<bool>{true, false}));
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(Boat(0).audio->pitch, 1);
    EXPECT_FLOAT_EQ(Boat(0).audio->volume, 0.5f * 0.02f);  // Of the effect setting, which starts at a half.
}

}  // namespace
}  // namespace kb::ReriDizi
