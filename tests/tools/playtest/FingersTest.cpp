/*
 * Checks how the playtest's fingers turn wishes into touches, on a bare canvas with no game around
 * it. SeatKeys ties a control to a seat, by which the fingers find it; Touch goes to a place on
 * the screen instead. Wishes take effect only as the driver runs frames.
 */
#include "engine/input/SeatKeys.h"
#include "tests/support/GameTest.h"

namespace kb::playtest {
namespace {

class FingersTest : public testing::Test {
protected:
    template <class Control>
    Control& AddControl(Vec2 position, typename Control::Settings settings = {}) {
        return ui::AddElement(canvas, "Control", position, {.size = {200, 200}}).Add<Control>(settings);
    }

    // Must stay the first member: the two below are taken from it while the fixture is being
    // built.
    Driver driver{{}, {{0, "Empty", [](Scene&) {}}}};
    Fingers& fingers = driver.fingers();
    Object& canvas = driver.scene().Add("Canvas").Add<ui::Canvas>().object();
};

TEST_F(FingersTest, SteersItsOwnSeatAndComesBackAfterTheControlWasHidden) {
    ui::Joystick& other = AddControl<ui::Joystick>({-500, 0});
    other.object().Add<SeatKeys>({0, ControlKind::Joystick});
    ui::Joystick& own = AddControl<ui::Joystick>({500, 0});
    own.object().Add<SeatKeys>({2, ControlKind::Joystick});

    // The direction lies on the ground, so the height of 9 is dropped. What remains, (-3, 4), has
    // length 5 and becomes (-0.6, 0.8) on the stick.
    fingers.SteerAlong(2, {-3, 9, 4});
    driver.RunFor(0.2f);
    EXPECT_TRUE(Near({own.Horizontal(), own.Vertical(), 0}, {-0.6f, 0.8f, 0}, 0.02f));
    EXPECT_FALSE(other.IsPointerDown());

    // No new order is given in between: the finger lets go of a hidden stick and takes hold again
    // by itself.
    for (const bool shown : {false, true}) {
        own.object().SetActive(shown);
        driver.RunFor(0.2f);
        EXPECT_EQ(own.IsPointerDown(), shown);
    }
}

TEST_F(FingersTest, DrumsNoFasterThanAPersonAndTapsOnceWhenAskedOnce) {
    ui::Button& button = AddControl<ui::Button>({0, 0}, {.isHold = true});
    button.object().Add<SeatKeys>({0, ControlKind::Button});
    int clicks = 0;
    button.onRelease.Bind(button, [&] { ++clicks; });

    fingers.Tap(0);
    driver.RunFor(1);
    // Sets the count back to 0 for the drumming that follows.
    EXPECT_EQ(std::exchange(clicks, 0), 1);

    // Asking in each of 60 frames yields only 6 to 8 clicks, since a new press has to wait for the
    // last one to be done.
    for (int frame = 0; frame < 60; ++frame) {
        fingers.Tap(0);
        driver.RunFrames();
    }
    EXPECT_GE(clicks, 6);
    EXPECT_LE(clicks, 8);
}

TEST_F(FingersTest, DragsOverSeveralFramesAndStaysOffClickButtons) {
    const ui::Button& menu = AddControl<ui::Button>({0, 0});
    // This button is made without isHold, so the finger sent to it does not come down. Only finger
    // 1 remains, hence the single touch.
    fingers.Touch(0, CentreOf(menu));
    fingers.Touch(1, {100, 100});
    driver.RunFrames();
    ASSERT_EQ(input::AllTouches().size(), 1u);

    // A finger that is already down slides. These 1000 pixels take it more than 0.1 s, but less
    // than 1.1 s in all.
    fingers.Touch(1, {1100, 100});
    driver.RunFor(0.1f);
    EXPECT_FALSE(fingers.HasArrived(1));
    EXPECT_TRUE(driver.RunUntil([&] { return fingers.HasArrived(1); }, 1));
    EXPECT_EQ(input::AllTouches().at(0).position, Vec2(1100, 100));
}

}  // namespace
}  // namespace kb::playtest
