/*
 * Draws small scenes into an offscreen window and checks the colours read back, along with the
 * number of triangles and draw calls. A test puts meshes on a floor seen from above and calls
 * Draw, which also refreshes the picture that Pixel and Shows look at. Scenery's shadows are kept
 * between draws, so tests that compare counts draw once beforehand. Quality and the window's size
 * are shared by the whole process, so the fixture sets them back.
 */
#include "engine/render/Renderer.h"

#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Quality.h"
#include "engine/render/Trail.h"
#include "engine/ui/Graphic.h"
#include "tests/support/SceneTest.h"

namespace kb {
namespace {

using render::Quality;

constexpr int kCubeTriangles = 12;
constexpr Color kClay = Hex(0xC08060);
// The sky's and the ground's light, and the sun's, on something level of that colour.
constexpr Vec3 kSunlitClay{200, 130, 97};
constexpr Vec3 kShadedClay{132, 85, 72};
constexpr Vec3 kBlueSky{0, 0, 255};

// One unit across.
MeshPtr Cube(std::uint8_t gloss = 0, std::uint8_t alpha = 255) {
    auto mesh = std::make_shared<Mesh>();
    for (const Vec3& normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        // Shifting the components of an axis gives another axis, and the cross product gives the
        // third. For kRight, u is (0, 0, 1) and v is (0, -1, 0).
        const Vec3 u{normal.y, normal.z, normal.x}, v = Cross(normal, u);
        // Each side has four vertices of its own, because corners shared between sides could not
        // have a normal for each.
        const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
        // Counterclockwise as seen from outside, which tells the front of a triangle from its
        // back.
        for (const Vec3& corner : {-u - v, u - v, u + v, v - u}) {
            mesh->vertices.push_back({(normal + corner) / 2.0f, normal, {255, 255, 255, alpha}, gloss});
        }
        for (const std::uint32_t index : {0, 1, 2, 0, 2, 3}) mesh->indices.push_back(first + index);
    }
    return mesh;
}

// Looks straight down on a clay floor, from far away.
class RendererTest : public SceneTest {
protected:
    RendererTest() {
        render::quality = Quality::Medium;
        scene()
            .Add("Camera", {{0, 100, 0}, {90, 0, 0}})
            .Add<Camera>({.fieldOfView = 12, .skyTop = colors::kBlue, .skyBottom = colors::kBlue});
        // Its top is at a height of 0 and its edges are at 9 units, so points beyond them show the
        // sky.
        floor = Put(Cube(), {.position = {0, -0.5f, 0}, .scale = {18, 1, 18}});
        floor->isStatic = true;
    }
    ~RendererTest() override {
        render::quality = Quality::High;
        screen::SetWindowSize(1280, 720);
    }

    MeshRenderer& Put(MeshPtr mesh, const Pose& pose, Color color = kClay) {
        return scene().Add("Thing", pose).Add<MeshRenderer>({std::move(mesh), MakeMaterial({.color = color})});
    }

    DrawStats Draw() {
        const DrawStats stats = renderer.Draw(scene());
        picture = renderer.ReadPixels();
        return stats;
    }

    Vec3 Pixel(glm::ivec2 at) const {
        // The rows are stored from the top while at.y counts from the bottom, so y = 0 reads the
        // last row. Each pixel takes four bytes.
        const std::uint8_t* pixel = &picture.pixels.at(4 * ((picture.height - 1 - at.y) * picture.width + at.x));
        return {pixel[0], pixel[1], pixel[2]};
    }

    testing::AssertionResult Shows(Vec3 point, Vec3 color) const {
        // The origin is added because the picture may not begin at the window's corner when it is
        // padded.
        return Near(Pixel(screen::Origin() + Vec2(Camera::Main()->WorldToScreen(point))), color, 4);
    }

    static Vec3 ShadowOf(Vec3 point) {
        // Follows the sunlight from the point down to a height of 0. It uses the default daylight,
        // so it holds for scenes that leave that unchanged.
        const Vec3 sun = DaylightSettings{}.towardSun;
        return point - sun * (point.y / sun.y);
    }

    // Declared before the renderer, so that the GL context exists when that is made and still does
    // when it is destroyed.
    Window window{{.width = 320, .height = 180, .offscreen = true}};
    Renderer renderer;
    Picture picture;
    Ref<MeshRenderer> floor;
};

TEST_F(RendererTest, ShadowsFallAwayFromTheSunAndAreBlobsOnLowQuality) {
    const Vec3 place{0, 5, 0}, beside{1.2f, 0, 0};
    Put(Cube(), {.position = place, .euler = {0, 45, 0}, .scale = {3, 1, 3}});
    for (const Quality level : {Quality::High, Quality::Medium}) {
        render::quality = level;
        Draw();
        EXPECT_TRUE(Shows({-6, 0, -6}, kSunlitClay));
        EXPECT_TRUE(Shows(ShadowOf(place), kShadedClay));
        EXPECT_TRUE(Shows(place, kSunlitClay)) << "it must not shade itself";
        EXPECT_TRUE(Shows({14, 0, 0}, kBlueSky));
    }
    render::quality = Quality::Low;
    // From straight above, the slab would hide the floor beneath it, where the blob lies.
    Camera::Main()->transform().SetLocalPose({{0, 70, -70}, {45, 0, 0}});
    Draw();
    // On low quality the place of the cast shadow is sunlit, and the dark spot is right below the
    // slab.
    EXPECT_TRUE(Shows(ShadowOf(place) + beside, kSunlitClay));
    EXPECT_FALSE(Shows(kZero, kSunlitClay));
}

TEST_F(RendererTest, SceneryCastsItsShadowOnceUntilItChanges) {
    MeshRenderer& roof = Put(Cube(), {.position = {0, 5, 0}, .scale = {2, 1, 2}});
    roof.isStatic = true;
    Put(Cube(), {{-7, 0.5f, -7}});
    const int first = Draw().triangles;
    // The roof and the floor are static, so the second draw leaves their 24 triangles out of the
    // shadow pass. The third cube is not, and is drawn in both passes each time.
    EXPECT_EQ(Draw().triangles, first - 2 * kCubeTriangles);
    EXPECT_TRUE(Shows(ShadowOf({0, 5, 0}), kShadedClay));

    // Moving or disabling scenery has to renew the kept shadow, or it would stay behind at the old
    // place.
    roof.transform().Move({0, 0, -6});
    Draw();
    EXPECT_TRUE(Shows(ShadowOf({0, 5, 0}), kSunlitClay));
    EXPECT_TRUE(Shows(ShadowOf({0, 5, -6}), kShadedClay));
    roof.SetEnabled(false);
    Draw();
    EXPECT_TRUE(Shows(ShadowOf({0, 5, -6}), kSunlitClay));
}

TEST_F(RendererTest, SharedMeshesAndGroupsTakeOneCallAPassAndWhatIsOutOfViewNone) {
    // The first draw also renders the floor's shadow, which later ones keep. Counting it would
    // make the bare scene look too expensive.
    Draw();
    const DrawStats bare = Draw();
    const MeshPtr shared = Cube();
    // Each has a material of its own with equal values, which must not split the call.
    for (int i = 0; i < 300; ++i) Put(shared, {{-8, 0, i * 0.01f}});
    Put(Cube(), {{500, 0, 0}});
    Object& group = scene().Add("Group");
    group.Add<MeshGroup>();
    for (int i = 0; i < 20; ++i) Put(Cube(), {{5, 0, i * 0.1f}}).object().SetParent(group);
    group.Child(0).SetActive(false);
    // Moved and repainted by itself, it has to keep its own place and material within the group's
    // single call.
    group.Child(19).SetPosition({0, 0, -5});
    *group.Child(19).Get<MeshRenderer>()->material = {.color = colors::kGreen, .glow = 1};

    const DrawStats full = Draw();
    // One call for the shared mesh and one for the group, each in the shadow pass and in the
    // picture.
    EXPECT_EQ(full.drawCalls, bare.drawCalls + 2 * 2);
    // The inactive child leaves 19 of the group's 20, and the cube at x = 500 adds nothing.
    EXPECT_EQ(full.triangles, bare.triangles + 2 * (300 + 19) * kCubeTriangles);
    EXPECT_TRUE(Shows({0, 0.5f, -5}, {0, 251, 0}));
}

TEST_F(RendererTest, MirroredAndFlattenedMeshesAreLitFromOutside) {
    floor->castsShadow = false;
    floor->transform().SetPosition(kZero);
    // An odd number of negative factors turns the triangles inside out, and two cancel out. A
    // height of 0 still leaves a surface to light, while a scale of 0 leaves nothing but the sky.
    for (const Vec3& scale : {Vec3(-9, 1, 9), Vec3(9, -1, 9), Vec3(-9, -1, 9), Vec3(9, 0, 9), kZero}) {
        floor->transform().SetLocalScale(scale);
        Draw();
        EXPECT_TRUE(Shows(kZero, scale == kZero ? kBlueSky : kSunlitClay)) << scale.x << ' ' << scale.y;
    }
}

TEST_F(RendererTest, MarkingsJustAboveTheFloorShowThroughByVertexOrMaterial) {
    // An alpha of 128 out of 255 in the vertices covers half the floor's colour. The next one
    // takes 0.25 from its material and leaves three quarters. Both lie just 0.01 above the floor,
    // so depth has to be precise enough to tell them apart from 100 units away.
    Put(Cube(0, 128), {.position = {-4, 0.01f, 0}, .scale = {3, 0, 3}}, colors::kBlack);
    Put(Cube(), {.position = {4, 0.01f, 0}, .scale = {3, 0, 3}}, colors::kBlack.WithAlpha(0.25f));
    Draw();
    EXPECT_TRUE(Shows({-4, 0, 0}, kSunlitClay * 0.5f));
    EXPECT_TRUE(Shows({4, 0, 0}, kSunlitClay * 0.75f));
}

TEST_F(RendererTest, ANewMeshNeverShowsAsOneThatDied) {
    for (const int alpha : {255, 0, 255, 0}) {
        // The old mesh is freed first, so the new one may get the same address. Anything
        // remembered by address alone would then show the old mesh, and the alternating alpha
        // makes that visible.
        floor->mesh.reset();
        floor->mesh = Cube(0, static_cast<std::uint8_t>(alpha));
        Draw();
        EXPECT_TRUE(Shows(kZero, alpha ? kSunlitClay : kBlueSky));
    }
}

TEST_F(RendererTest, LampsLightWhatIsInRangeAndTheVolumeSwitchesTheToneCurve) {
    // The range of 4 around x = 5 does not reach the point at -5.
    scene().Add("Lamp", {{5, 1, 0}}).Add<PointLight>({.range = 4});
    Draw();
    EXPECT_TRUE(Shows({-5, 0, 0}, kSunlitClay));
    EXPECT_FALSE(Shows({5, 0, 0}, kSunlitClay));

    floor->material->color = colors::kWhite;
    Object& volume = scene().Add("Volume");
    volume.Add<PostProcessVolume>();
    Draw();
    // The curve keeps white just short of full brightness, where it is otherwise cut off at 255.
    EXPECT_TRUE(Shows({-5, 0, 0}, {250, 249, 249}));
    volume.SetActive(false);
    Draw();
    EXPECT_TRUE(Shows({-5, 0, 0}, {255, 255, 255}));
}

TEST_F(RendererTest, ParticlesAndTrailsShowWhereTheEmitterHasBeen) {
    Object& emitter = scene().Add("Emitter", {{-6, 1, 0}});
    emitter.Add<Trail>({.startWidth = 2, .endWidth = 2, .startColor = colors::kRed, .endColor = colors::kRed});
    // The particle is placed in world coordinates and has to stay there while the emitter moves
    // away.
    emitter.Add<ParticleSystem>({.mesh = Cube(), .size = {2}, .startColor = colors::kBlack})
        .Emit({0, 2, 5}, kNoRotation);
    // Moves from x = -6 to 6 in steps, so that the trail passes over the middle.
    for (int i = 0; i < 12; ++i) {
        emitter.Move(kRight);
        RunFrames();
    }
    Draw();
    EXPECT_TRUE(Shows({0, 1, 0}, {255, 0, 0}));
    EXPECT_TRUE(Shows({0, 2, 5}, kZero));
    // Long enough for the trail and the particle to fade out, although the emitter is still there.
    RunFor(1.1f);
    Draw();
    EXPECT_TRUE(Shows({0, 1, 0}, kSunlitClay));
    EXPECT_TRUE(Shows({0, 2, 5}, kSunlitClay));
}

TEST_F(RendererTest, AWindowOfAnotherShapeIsPadded) {
    for (const Quality level : {Quality::High, Quality::Medium}) {
        render::quality = level;
        Draw();
        // Two widths, so that the second round really changes the size too. Drawing before each
        // change makes sure that anything sized for the old window has to be replaced.
        window.Resize(level == Quality::High ? 200 : 160, 300);
        Draw();
        EXPECT_TRUE(Near(Pixel({80, 5}), {27, 36, 71}));
        // With the floor's edge at 9, these two points show that the picture was fitted into the
        // window and not cropped or stretched.
        EXPECT_TRUE(Shows({0, 0, 8}, kSunlitClay));
        EXPECT_TRUE(Shows({0, 0, 10}, kBlueSky));
    }
}

TEST_F(RendererTest, ADepthTextureIsAPassOfItsOwnThatLeavesThePictureAlone) {
    // Gets the floor's shadow out of the way, so that the next count is one that repeats.
    Draw();
    const int triangles = Draw().triangles;
    const Picture before = picture;
    Camera::Main()->rendersDepthTexture = true;
    // The floor is the only mesh, so the extra pass costs exactly its 12 triangles.
    EXPECT_EQ(Draw().triangles, triangles + kCubeTriangles);
    EXPECT_TRUE(picture.pixels == before.pixels);
}

}  // namespace
}  // namespace kb

namespace kb {
namespace {

TEST_F(RendererTest, AnOpaqueCoverHidesTheWorldAndAnythingLessDoesNot) {
    ui::Image& cover = ui::AddCover(scene().Add("Canvas").Add<ui::Canvas>().object(), "Splash")
                           .Add<ui::Image>({.gradient = ui::Gradient{colors::kWhite, colors::kWhite}});
    // Fewer triangles than one cube has means that not even the floor was drawn.
    EXPECT_LT(Draw().triangles, kCubeTriangles);
    EXPECT_TRUE(Near(Pixel({160, 90}), {255, 255, 255}));

    const auto seesTheWorld = [&] { return Draw().triangles > kCubeTriangles; };
    cover.gradient->bottom = colors::kWhite.WithAlpha(0.9f);
    EXPECT_TRUE(seesTheWorld()) << "a translucent cover";
    // Makes the cover opaque again, so that the rounded corners are the only reason left to draw
    // the world. Each case below likewise undoes the one before it.
    cover.gradient.reset();
    cover.cornerRadius = 24;
    EXPECT_TRUE(seesTheWorld()) << "rounded corners";
    cover.cornerRadius = 0;
    cover.object().Get<ui::Rect>()->size = {-40, 0};
    EXPECT_TRUE(seesTheWorld()) << "narrower than the picture";
    cover.object().Get<ui::Rect>()->size = {0, 0};
    cover.object().SetLocalScale(0);
    EXPECT_TRUE(seesTheWorld()) << "hidden";
    cover.object().SetLocalScale(1);
    // With everything undone the world has to be left out again, so the decision is made anew for
    // each draw.
    EXPECT_LT(Draw().triangles, kCubeTriangles);
}

}  // namespace
}  // namespace kb
