/*
 * Draws canvases into an offscreen window and checks the colours of single pixels and the number
 * of draw calls. The sky is black, so black means that nothing was painted there. A colour check
 * draws the scene afresh but does not advance time; only running frames does. The tests cover
 * shapes, sprites that arrive late, batching, the order of canvases, and video.
 */
#include <filesystem>

#include "engine/platform/Assets.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/VideoClip.h"
#include "tests/support/CanvasTest.h"

namespace kb::ui {
namespace {

using namespace colors;

// Half a second each of red, green and blue above a white lower half, cropped from a larger frame.
constexpr const char* kClip = "../tests/engine/ui/three-colours.ogv";

class Painting : public CanvasTest {
protected:
    Painting() {
        scene().Add("Camera", {.position = {0, 0, -10}}).Add<Camera>({.skyTop = kBlack, .skyBottom = kBlack});
    }

    Image& AddImage(Object& parent, Vec2 position, Vec2 size, Color color, ImageSettings look = {}) {
        auto& image = AddElement(parent, "Image", position, {.size = size}).Add<Image>(look);
        image.color = color;
        return image;
    }

    // `point` is in canvas units from the middle.
    testing::AssertionResult Shows(Vec2 point, Color expected) {
        // Drawn anew at each call, so a change made just before is already visible.
        renderer.Draw(scene());
        const Picture picture = renderer.ReadPixels();
        // The window is a quarter of the canvas in each direction, so 480 units are 120 pixels.
        // The y axis is flipped because rows of the picture count downwards.
        const glm::ivec2 at = (kMiddle + point * Vec2(1, -1)) / 4.0f;
        // Rows follow each other without gaps, with four bytes to a pixel.
        const std::uint8_t* pixel = &picture.pixels[(at.y * picture.width + at.x) * 4];
        return kb::Near(Vec3(pixel[0], pixel[1], pixel[2]) / 255.0f, {expected.r, expected.g, expected.b}, 0.06f);
    }

    // Declared before the renderer, so it is built first and destroyed last.
    Window window{{.width = 480, .height = 270, .offscreen = true}};
    Renderer renderer;
};

TEST_F(Painting, ShapesHaveTheirCornersOutlinesAndFills) {
    AddImage(canvas, {0, 0}, {1000, 1000}, kWhite.WithAlpha(0.5f),
             {.cornerRadius = 200, .outlineWidth = 40, .outlineColor = kRed});
    AddImage(canvas, {700, 0}, {200, 200}, kGreen, {.fill = Fill::Circle, .fillAmount = 0.25f});
    AddImage(canvas, {-700, 0}, {200, 200}, kBlue, {.fill = Fill::Bar, .fillAmount = 0.25f});

    // Four units are one pixel, so no column between the middle and the outline is skipped. White
    // at half alpha over black gives grey.
    for (int x = 0; x < 450; x += 4) EXPECT_TRUE(Shows({x, 0}, kGray)) << "a seam at " << x;
    // The outline takes the outer 40 of the 500 units from the middle to the edge, so 480 is its
    // centre. It shares the image's alpha, hence half red.
    EXPECT_TRUE(Shows({480, 0}, {0.5f, 0, 0}));
    // Inside the square, but cut away by the rounded corner.
    EXPECT_TRUE(Shows({480, 480}, kBlack));
    // A quarter of the circle fills the part above and to the right of its centre, and leaves the
    // upper left empty.
    EXPECT_TRUE(Shows({750, 50}, kGreen));
    EXPECT_TRUE(Shows({650, 50}, kBlack));
    // The bar runs from -800 to -600, and a quarter of it ends at -750.
    EXPECT_TRUE(Shows({-770, 0}, kBlue));
    EXPECT_TRUE(Shows({-730, 0}, kBlack));
}

TEST_F(Painting, ASpriteDrawnSmallKeepsItsColours) {
    // 64 by 48 texels, a sixteenth of that on screen: the smallest levels must be there.
    AddImage(canvas, {0, 0}, {16, 12}, kWhite, {.sprite = {"sprites/plain-tile.png"}});
    EXPECT_TRUE(Shows({0, 0}, {0.5f, 0.79f, 0.95f}));
}

// As in the browser, where the games' icons come from beside the page once the menu is up.
class LaterSprite : public Painting {
protected:
    const std::string path = "sprites/later-tile.png";
    // The link leads to the running program, and the baked assets lie in a folder beside it.
    const std::filesystem::path baked = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "baked";
    std::vector<std::string> asked;

    LaterSprite() {
        assets::FetchLater({path}, [this](const std::string& wanted) { asked.push_back(wanted); });
    }
    ~LaterSprite() override {
        // The copied file would otherwise still be there at the next run, when the sprite must be
        // missing at first. The callback has to go too, as it holds a pointer to this fixture.
        std::filesystem::remove(baked / path);
        assets::FetchLater({}, {});
    }
};

TEST_F(LaterSprite, LeavesItsPlaceEmptyUntilItHasCome) {
    AddImage(canvas, {0, 0}, {400, 300}, kWhite, {.sprite = {path}, .cornerRadius = 19});
    EXPECT_TRUE(Shows({0, 0}, kBlack));
    // Drawn a second time to show that a sprite still on its way is not asked for again.
    EXPECT_TRUE(Shows({0, 0}, kBlack));
    EXPECT_EQ(asked, std::vector{path});

    // Stands in for the arrival of the file. The next drawing picks it up without another request.
    std::filesystem::copy_file(baked / "sprites/plain-tile.png", baked / path);
    // The tile's light middle.
    EXPECT_TRUE(Shows({0, 0}, {0.64f, 0.87f, 0.98f}));
    EXPECT_EQ(asked.size(), 1u);
}

TEST_F(Painting, BatchesWhatItCanWithoutChangingWhatLiesOnTop) {
    // What the scene costs without any images, so that the checks below count only what they add.
    const int bare = renderer.Draw(scene()).drawCalls;
    AddImage(canvas, {0, 0}, {100, 100}, kClear, {.sprite = {"sprites/emblem-1.png"}});
    AddImage(canvas, {0, 0}, {100, 100}, kWhite, {.sprite = {"sprites/emblem-2.png"}}).transform().SetLocalScale(0);
    // Neither a fully transparent image nor one scaled to nothing may cost a draw call.
    EXPECT_EQ(renderer.Draw(scene()).drawCalls, bare);

    for (int i = -2; i <= 2; ++i) {
        // Cards 280 wide and 300 apart do not overlap, so all five can be drawn together and then
        // all five letters: two calls, although the scene alternates between them.
        Object& card = AddImage(canvas, {300 * i, 0}, {280, 280}, kRed).object();
        card.Add<Text>({.text = "I", .size = 200});
    }
    EXPECT_EQ(renderer.Draw(scene()).drawCalls, bare + 2);

    AddImage(canvas, {0, 0}, {100, 100}, kBlue);
    // The blue image comes after the letters and must cover the middle one, so it may not be moved
    // forward to join the cards.
    EXPECT_TRUE(Shows({0, 0}, kBlue));
    EXPECT_TRUE(Shows({300, 0}, kWhite));
}

TEST_F(Painting, CanvasesLieInTheOrderOfTheirSpaces) {
    const std::pair<CanvasSpace, Color> fromTheTop[] = {{CanvasSpace::Screen, kRed},
                                                        {CanvasSpace::Billboard, kGreen},
                                                        {CanvasSpace::World, kBlue},
                                                        {CanvasSpace::Backdrop, kWhite}};
    std::vector<Ref<Image>> layers;
    for (const auto& [space, color] : fromTheTop)
        layers.emplace_back(AddImage(AddCanvas({space}), {0, 0}, {100, 100}, color));
    // Turns the billboard's canvas edge-on. It must still be seen, since a billboard faces the
    // camera whatever its own rotation.
    layers[1]->object().Parent()->SetLocalEuler({0, 90, 0});

    for (const Ref<Image>& layer : layers) {
        EXPECT_TRUE(Shows({0, 0}, layer->color));
        // Takes away the top layer, so that the next one shows in the following round.
        layer->object().SetActive(false);
    }
}

TEST_F(Painting, AVideoLoopsRestsWhileUnseenAndRestartsWhenEnabled) {
    Object& monitor = AddImage(canvas, {0, 0}, {400, 400}, kWhite).object();
    monitor.Add<VideoPlayer>({.clip = kClip});
    const auto watch = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            // Drawing is part of watching, since the player rests while it is not seen.
            renderer.Draw(scene());
        }
    };

    EXPECT_TRUE(Shows({0, -150}, kWhite));
    // Ten frames in, so that the checks fall a third of the way into a colour and not on a change.
    // With 30 frames to a colour, the fourth check, at frame 100, is in the second round of the
    // 90-frame clip.
    watch(10);
    for (const Color color : {kRed, kGreen, kBlue, kRed}) {
        EXPECT_TRUE(Shows({0, 150}, color));
        watch(30);
    }

    monitor.SetLocalScale(0);
    // Had the clip run on while hidden, it would now show blue. It continues with the green where
    // it stopped.
    watch(30);
    monitor.SetLocalScale(1);
    EXPECT_TRUE(Shows({0, 150}, kGreen));

    monitor.SetActive(false);
    // Switching off and on starts the clip from the beginning, unlike hiding it by scale.
    monitor.SetActive(true);
    EXPECT_TRUE(Shows({0, 150}, kRed));
}

TEST(VideoClip, RefusesADamagedFile) {
    std::vector<std::uint8_t> bytes = assets::Read(kClip);
    // From long to short, because the same buffer is cut further in each round. Growing it again
    // would fill it with zeros instead of the file's bytes.
    for (const std::size_t length : {bytes.size() / 2, std::size_t{10}, std::size_t{0}}) {
        bytes.resize(length);
        EXPECT_THROW(VideoClip("cut", bytes), FatalError) << length;
    }
}

}  // namespace
}  // namespace kb::ui
