/*
 * Checks how raw pointer, key and focus events become touches with an id, a finger and a phase.
 * Events are queued between frames, and Next runs one frame and spells out the active touches.
 * Further tests cover touches claimed by the interface and keys that act as a finger on a seat's
 * control.
 */
#include "engine/input/Input.h"

#include "engine/base/EnumName.h"
#include "engine/input/SeatKeys.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Controls.h"
#include "tests/support/SceneTest.h"

namespace kb {
namespace {

struct Input : SceneTest {
    Input() { canvas.Add<ui::Canvas>(); }

    // The next frame's active touches, as "id/finger phase".
    std::string Next() {
        RunFrames();
        std::string seen;
        for (const Touch& touch : input::ActiveTouches()) {
            seen += fmt::format("{}/{} {};", touch.id, touch.finger, EnumName(touch.phase));
        }
        return seen;
    }

    Object& canvas = scene().Add("Canvas");
};

TEST_F(Input, EveryPhaseLastsAFrameEvenForATapShorterThanOne) {
    input::PointerDown(7, {10, 10});
    input::PointerUp(7);
    // The same pointer lands again before a frame has run. It becomes a new touch with id 2, on
    // finger 1 because finger 0 is still taken.
    input::PointerDown(7, {20, 20});
    EXPECT_EQ(Next(), "1/0 Began;2/1 Began;");
    EXPECT_EQ(Next(), "1/0 Ended;2/1 Stationary;");
    input::PointerMove(7, {30, 20});
    input::PointerDown(8, {40, 40});
    // Finger 0 was freed by the first touch and is used again, while ids keep counting up.
    EXPECT_EQ(Next(), "2/1 Moved;3/0 Began;");

    input::KeyChanged("W", true);
    RunFrames();
    // Losing focus cancels the touches and also lets go of the keys that are held.
    input::FocusLost();
    EXPECT_EQ(Next(), "2/1 Canceled;3/0 Canceled;");
    EXPECT_EQ(Next(), "");
    EXPECT_FALSE(input::IsKeyDown("W"));
}

TEST_F(Input, AFingerThatBeginsOnAPanelNeverReachesTheGame) {
    Object& panel = ui::AddElement(canvas, "Panel", {0, 0}, {});
    panel.Add<ui::Blocker>();
    input::PointerDown(1, screen::Size() / 2.0f);
    EXPECT_EQ(Next(), "");
    panel.SetActive(false);
    input::PointerUp(1);
    // The touch stays with the interface to its end, even though the panel under it has gone.
    EXPECT_EQ(Next(), "");
    // The full list still holds the touch that the active list leaves out.
    EXPECT_EQ(input::AllTouches().size(), 1u);
}

TEST_F(Input, ASeatsKeysAreAFingerOnItsControlWhicheverWayItFaces) {
    Object& control = ui::AddElement(canvas, "Joystick", {300, 200}, {.size = {230, 230}});
    // Upside down, as for a player on the other side. L must still read as right and K as down.
    control.SetLocalEuler({0, 0, 180});
    const auto& joystick = control.Add<ui::Joystick>();
    control.Add<SeatKeys>({.seat = 2, .kind = ControlKind::Joystick});

    input::KeyChanged("L", true);
    RunFrames();
    EXPECT_GT(joystick.Horizontal(), 0.9f);
    input::KeyChanged("L", false);
    // The release and the new press fall into the same frame, so the stick goes straight from one
    // direction to the other.
    input::KeyChanged("K", true);
    RunFrames();
    EXPECT_LT(joystick.Vertical(), -0.9f);
    EXPECT_FALSE(input::PlaysByTouch());

    // Switching the control off has to end the finger its keys were holding.
    control.SetActive(false);
    EXPECT_EQ(Next(), "1/0 Canceled;");
}

}  // namespace
}  // namespace kb
