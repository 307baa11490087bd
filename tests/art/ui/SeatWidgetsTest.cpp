/*
 * Drives the seats' joysticks and hearts with simulated keys, touches and flags, and checks what
 * the player would see.
 */
#include "art/ui/SeatWidgets.h"

#include "engine/input/SeatKeys.h"
#include "tests/support/CanvasTest.h"

namespace kb::art {
namespace {

using SeatWidgets = ui::CanvasTest;

TEST_F(SeatWidgets, EachJoystickAnswersItsOwnKeysAndShowsThemUntilAFingerIsSeen) {
    std::vector<Ref<ui::Joystick>> sticks;
    for (int seat = 0; seat < 4; ++seat) sticks.emplace_back(AddSeatJoystick(canvas, seat));

    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_FALSE(sticks[seat]->IsPointerDown());
        // A seat's first joystick key is the one for up, hence the vertical reading near 1.
        input::KeyChanged(KeysOf(seat, ControlKind::Joystick).front(), true);
        RunFrames(3);
        EXPECT_GT(sticks[seat]->Vertical(), 0.95f) << seat;
    }

    EXPECT_TRUE(scene().FindByName("KeyW"));
    // The first touch takes the key hints away, here the W found just before.
    input::PointerDown(1, kMiddle);
    RunFrames();
    EXPECT_FALSE(scene().FindByName("KeyW"));
}

TEST_F(SeatWidgets, AHeartBreaksAndMendsByItself) {
    const Hearts hearts = AddHearts(canvas, 2, 3);
    const auto isWhole = [&](int i) {
        return hearts.icons[i]->object().FindChild("heart")->Get<ui::Rect>()->IsShown();
    };

    // The flag belongs to one heart, so its neighbour must stay whole. A second leaves time for
    // the change to play out.
    hearts.icons[2]->SetBool("CanDus", true);
    RunFor(1);
    EXPECT_FALSE(isWhole(2));
    EXPECT_TRUE(isWhole(1));

    hearts.icons[2]->SetBool("CanDus", false);
    RunFor(1);
    EXPECT_TRUE(isWhole(2));
}

}  // namespace
}  // namespace kb::art
