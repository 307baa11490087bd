/*
 * Drives buttons, joysticks and sliders with simulated fingers and checks what they report and who
 * owns a touch. The helpers feed pointer events to the input and then run frames, because controls
 * react to them during a frame. Buttons write their events into one string, so a test can compare
 * both which events came and in what order.
 */
#include "tests/support/CanvasTest.h"

namespace kb::ui {
namespace {

class Controls : public CanvasTest {
protected:
    // It writes what it raises into `heard`.
    Button& AddButton(Object& parent, ButtonSettings settings = {}) {
        auto& button = AddElement(parent, "Button", {0, 0}, {}).Add<Button>(settings);
        button.onPress.Bind(button, [this] { heard += "press "; });
        button.onRelease.Bind(button, [this] { heard += "release "; });
        button.onClick.Bind(button, [this] { heard += "click "; });
        return button;
    }

    void Down(int finger, Vec2 position) {
        input::PointerDown(finger, position);
        RunFrames();
    }
    void Move(int finger, Vec2 position) {
        input::PointerMove(finger, position);
        RunFrames();
    }
    void Up(int finger) {
        input::PointerUp(finger);
        RunFrames(2);
    }

    std::string heard;
};

TEST_F(Controls, FourFingersSteerFourJoysticks) {
    // A push of 50 gives half a tilt, so 100 is the full reach. Longer pushes are cut to length 1
    // and keep their direction: (300, 400) is 500 long and gives (0.6, 0.8). The tiny (5, 5)
    // counts as no tilt.
    const Vec2 pushes[] = {{50, 0}, {0, -900}, {300, 400}, {5, 5}};
    const Vec2 tilts[] = {{0.5f, 0}, {0, -1}, {0.6f, 0.8f}, {0, 0}};
    const auto centreOf = [](int i) { return kMiddle + Vec2(300 * i - 450, 0); };
    std::vector<Ref<Joystick>> sticks;
    for (int i = 0; i < 4; ++i) {
        Object& base = AddElement(canvas, "Stick", centreOf(i) - kMiddle, {.size = {200, 200}});
        // The sticks are turned by 0, 90, 180 and 270 degrees, yet their tilts must still be read
        // in screen directions.
        base.SetLocalEuler({0, 0, 90.0f * i});
        sticks.emplace_back(base.Add<Joystick>({.handle = AddElement(base, "Handle", {0, 0}, {})}));
        // No frame runs in between, so all four presses arrive in the same one.
        input::PointerDown(i, centreOf(i));
    }
    RunFrames();
    for (int i = 0; i < 4; ++i) Move(i, centreOf(i) + pushes[i]);

    EXPECT_EQ(input::ActiveTouches().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Near(Vec2(sticks[i]->Horizontal(), sticks[i]->Vertical()), tilts[i])) << i;
        // The handle travels 40 units at full tilt, however far the finger has gone.
        EXPECT_TRUE(Near(sticks[i]->handle->Get<Rect>()->ScreenCentre(), centreOf(i) + tilts[i] * 40.0f)) << i;
    }

    // Lifting one finger recentres its own stick and leaves the others held.
    Up(1);
    EXPECT_FALSE(sticks[1]->IsPointerDown());
    EXPECT_EQ(sticks[1]->Vertical(), 0);
    EXPECT_EQ(sticks[1]->handle->LocalPosition(), kZero);
    EXPECT_TRUE(sticks[2]->IsPointerDown());
}

TEST_F(Controls, AButtonAlwaysReleasesButClicksOnlyUnderALiftedFinger) {
    Button& button = AddButton(canvas);
    const struct {
        std::function<void()> meanwhile;
        const char* expected;
    } cases[] = {
        {[] {}, "press release click "},
        {[&] { Down(2, kMiddle), Up(2); }, "press release click "},
        {[&] {
             Move(1, {0, 0});
         },
         "press release "},
        {[] { input::FocusLost(); }, "press release "},
        {[&] { button.object().SetActive(false), button.object().SetActive(true); }, "press release "},
        {[&] { button.transform().SetLocalScale(0); }, "press release "},
    };
    // The scale of zero has to be the last case: nothing restores it, and a later press would miss
    // the button.
    for (const auto& each : cases) {
        heard.clear();
        Down(1, kMiddle);
        each.meanwhile();
        Up(1);
        // The address difference is the index of the case, printed on failure.
        EXPECT_EQ(heard, each.expected) << &each - cases;
        EXPECT_FALSE(button.IsPressed());
    }
}

TEST_F(Controls, TheTopmostControlDecidesWhoOwnsAFinger) {
    Object& overlay = AddCanvas({.order = 1});
    // Its canvas has order 1 and so lies above the button's canvas, although that one is added
    // later. The blocker takes the finger, and the button hears nothing.
    overlay.Add<Blocker>();
    AddButton(AddCanvas(), {.isHold = true});

    Down(1, kMiddle);
    EXPECT_EQ(heard, "");
    overlay.Destroy();
    RunFrames(2);
    EXPECT_TRUE(input::ActiveTouches().empty()) << "it stays with the UI after its panel has gone";

    Down(2, kMiddle);
    EXPECT_EQ(heard, "press ");
    // A hold button hears the press and still leaves the finger to the game. The count is 1
    // because the first finger remains with the UI.
    EXPECT_EQ(input::ActiveTouches().size(), 1u);

    // A button that cannot be used still covers what lies below it. It swallows the third finger,
    // so there is neither a second "press " nor a second touch.
    AddButton(AddCanvas(), {.interactable = false});
    Down(3, kMiddle);
    EXPECT_EQ(heard, "press ");
    EXPECT_EQ(input::ActiveTouches().size(), 1u);
}

TEST_F(Controls, ASliderFollowsItsFingerPastItsEnds) {
    Object& track = AddElement(canvas, "Slider", {0, 0}, {.size = {400, 40}});
    auto& fill = AddCover(track, "Fill").Add<Image>({.fill = Fill::Bar});
    Object& handle = AddElement(track, "Handle", {0, 0}, {});
    auto& slider = track.Add<Slider>({.fill = fill.object(), .handle = handle, .maxValue = 8});
    std::vector<float> values;
    // Rounded so that the values can be compared exactly below.
    slider.onValueChanged.Bind(slider, [&](float value) { values.push_back(std::round(value)); });

    // 100 left of the middle on a track 400 wide is a quarter of the way, and a quarter of 8 is 2.
    Down(1, kMiddle - Vec2(100, 0));
    EXPECT_NEAR(fill.fillAmount, 0.25f, 1e-4f);
    // Far past the right end and off the track's height, yet the slider keeps its finger. The
    // value stops at 8 and the handle at the track's end, 200 from the middle.
    Move(1, {1900, 0});
    Up(1);
    EXPECT_EQ(values, (std::vector<float>{2, 8}));
    EXPECT_TRUE(Near(handle.Get<Rect>()->ScreenCentre(), kMiddle + Vec2(200, 0)));
}

}  // namespace
}  // namespace kb::ui
