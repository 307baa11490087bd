/*
 * Checks where rectangles and letters end up: anchoring at several window shapes, pivots, scale
 * and stacking, and then line breaking, shrinking and decoding of text. Elements are placed on a
 * canvas and read back in screen coordinates, without a frame being run in between. The text tests
 * need no scene and call the typesetter directly.
 */
#include "engine/ui/Typesetting.h"
#include "tests/support/CanvasTest.h"

namespace kb::ui {
namespace {

using Layout = CanvasTest;

TEST_F(Layout, KeepsCornersInTheCornersAtEveryShape) {
    const Ref<Rect> corner = AddElement(canvas, "Corner", {-100, -100}, {.anchor = anchor::kTopRight}).Get<Rect>();
    const struct {
        int width, height;
        Vec2 canvasSize, centre;
    } cases[] = {
        {960, 720, {1920, 1440}, {910, 670}},
        {960, 540, {1920, 1080}, {910, 490}},
        {1260, 540, {2520, 1080}, {1210, 490}},
        {4000, 540, {2520, 1080}, {1210, 490}},  // Padded.
    };
    // At 960 by 720 a pixel covers two canvas units, so the centre is at ((1920 - 100) / 2, (1440
    // - 100) / 2) = (910, 670). Past the widest shape the canvas no longer grows, and the corner
    // keeps the place it has at 1260.
    for (const auto& shape : cases) {
        screen::SetWindowSize(shape.width, shape.height);
        EXPECT_TRUE(Near(CanvasSize(), shape.canvasSize)) << shape.width;
        EXPECT_TRUE(Near(corner->ScreenCentre(), shape.centre)) << shape.width;
    }
}

TEST_F(Layout, ScalesAndTurnsAroundThePivot) {
    Object& arm = AddElement(canvas, "Arm", {0, 0}, {.size = {200, 20}, .pivot = anchor::kLeft});
    // A plain child without a rectangle of its own. The tip must still find the arm's size through
    // it.
    Object& group = arm.AddChild("Group");
    const Ref<Rect> tip =
        AddElement(group, "Tip", {0, 0}, {.size = {10, 0}, .anchor = anchor::kRight, .stretch = {0, 1}}).Get<Rect>();
    arm.SetLocalPose({.euler = {0, 0, 90}, .scale = Vec3(2)});

    // The size is in the tip's own units, before scaling: 10 wide, and stretched to the arm's
    // height of 20.
    EXPECT_TRUE(Near(tip->ResolvedSize(), {10, 20}));
    // The arm turns around its left end, which lies in the middle. Its 200 units, doubled, now
    // point up.
    EXPECT_TRUE(Near(tip->ScreenCentre(), kMiddle + Vec2(0, 400)));
    // After the quarter turn the height of 20 lies sideways. Doubled, it reaches 20 to either
    // side, while the width reaches only 10 up and down, so 411 is outside.
    EXPECT_TRUE(tip->Contains(kMiddle + Vec2(19, 400)));
    EXPECT_FALSE(tip->Contains(kMiddle + Vec2(0, 411)));
}

TEST_F(Layout, ScaleZeroHidesChildrenFromFingersUntilItIsUndone) {
    Object& panel = AddCover(canvas, "Panel");
    auto& button = AddElement(panel, "Button", {0, 0}, {}).Add<Button>();
    const Ref<Rect> rect = button.object().Get<Rect>();

    panel.SetLocalScale(0);
    EXPECT_FALSE(rect->IsShown());
    EXPECT_FALSE(ControlAt(kMiddle));
    // A scale of zero cannot be inverted, so any finite answer has to be chosen, and zero is the
    // one expected.
    EXPECT_TRUE(Near(rect->ScreenToLocal({5, 5}), {0, 0}));

    panel.SetLocalScale(1);
    EXPECT_EQ(ControlAt(kMiddle).Get(), &button);
}

TEST_F(Layout, StacksTheChildrenThatAreSwitchedOn) {
    Object& stack = AddElement(canvas, "Stack", {0, 0}, {.size = {300, 600}});
    stack.Add<VerticalLayout>({.top = 100, .bottom = 20, .spacing = 10});
    for (int i = 0; i < 3; ++i) AddElement(stack, "Row", {0, 0}, {});
    const auto heightOf = [&](int row) { return stack.Child(row).Get<Rect>()->ScreenCentre().y - kMiddle.y; };

    // Between the paddings the room runs from 200 down to -280, with its middle at -40. Rows of
    // 100 with gaps of 10 are 110 apart, giving 70, -40 and -150. With two rows left it is -40
    // plus and minus 55.
    EXPECT_NEAR(heightOf(0), 70, 0.01f);
    EXPECT_NEAR(heightOf(2), -150, 0.01f);
    stack.Child(0).SetActive(false);
    EXPECT_NEAR(heightOf(1), 15, 0.01f);
    EXPECT_NEAR(heightOf(2), -95, 0.01f);
}

TEST(Typesetting, WrapsAtSpacesAndShrinksToFit) {
    const float twoWords = Typeset({.text = "tap tap"}, {0, 0}).extent.x;
    // A little wider than two words, and high enough for two lines (90) but not for three (140).
    const Vec2 box{twoWords + 1, 95};
    const auto linesOf = [&](const char* words) {
        // The first line is 40 high and a further one adds 50, so a height of 140 means three
        // lines.
        return 1 + (Typeset({.text = words, .wrap = true}, box).extent.y - 40) / 50;
    };

    EXPECT_FLOAT_EQ(linesOf("tap tap"), 1);
    EXPECT_FLOAT_EQ(linesOf("tap tap tap tap tap"), 3);
    EXPECT_FLOAT_EQ(linesOf("tap\n\ntap"), 3);
    // A word wider than the box is not cut but keeps a line to itself.
    EXPECT_FLOAT_EQ(linesOf("unbreakablelongword tap"), 2);

    const SetText shrunk = Typeset({.text = "tap tap tap tap tap", .wrap = true, .shrinkToFit = true}, box);
    EXPECT_LE(shrunk.extent.x, box.x);
    EXPECT_LE(shrunk.extent.y, box.y);
    // A lower bound, so that text shrunk far more than it needs would not pass.
    EXPECT_GT(shrunk.em, 20);
}

TEST(Typesetting, ReadsUtf8AndMarksWhatTheFontLacks) {
    std::u32string codes;
    for (const auto& letter : Typeset({.text = "2× …語"}, {0, 0}).letters) codes += letter.glyph->code;
    // The space yields no letter, and the character that the font lacks appears as a question
    // mark.
    EXPECT_EQ(codes, U"2×…?");
}

}  // namespace
}  // namespace kb::ui
