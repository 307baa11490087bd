/*
 * Draws one frame: the world if there is a camera, or canvases alone, and the screen's canvases on
 * top. DrawWorld culls and batches the scene, loads the placements, and fills the shadow map and
 * depth target before it turns to the window, because those passes use framebuffers and viewports
 * of their own. After that it goes from solids to markings, blob shadows, trails, translucents and
 * world canvases. OpenGL's state is shared by all of these, so the order of the set-up calls
 * matters.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <optional>

#include "engine/platform/Screen.h"
#include "engine/render/DepthTarget.h"
#include "engine/render/MultisampleTarget.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/UnlitShapes.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasPainter.h"

namespace kb {
namespace {

using namespace render;

constexpr Color kPadding = Hex(0x1B2447);

// The canvas leaves the driver in any state, so each stage sets all that it relies on.
void SetUpForSolids() {
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);  // Space is left-handed.
}

// Changes only what differs from SetUpForSolids, which must have run before. The alpha factors of
// zero and one keep the target's own alpha. Depth is still tested, so solids hide what is behind
// them, but not written, so translucent surfaces do not cut each other out.
void SetUpForTranslucents() {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
}

// glClear ignores the viewport and so paints the padding too; only then is drawing narrowed to the
// screen's area. It does obey the scissor test and the depth mask, so both must be as
// SetUpForSolids leaves them.
void ClearWindow() {
    glClearColor(kPadding.r, kPadding.g, kPadding.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const glm::ivec2 origin{screen::Origin()}, size{screen::Size()};
    glViewport(origin.x, origin.y, size.x, size.y);
}

bool HasBackdrop(const Scene& scene) {
    const auto canvases = scene.FindAll<ui::Canvas>();
    return std::any_of(canvases.begin(), canvases.end(),
                       [](const auto& canvas) { return canvas->space == ui::CanvasSpace::Backdrop; });
}

}  // namespace

// The painters are given a reference to `stats`, which therefore stands before them and is reset
// by assignment, never replaced.
struct Renderer::State {
    void PrepareTargets(Quality level);
    void DrawWorld(Scene& scene, const Camera& camera);
    void DrawDepth(const Passes& passes, const Lighting& lighting);
    void DrawSolids(Scene& scene, const Camera& camera, const Passes& passes, const Lighting& lighting);
    void DrawCanvases(Scene& scene, ui::CanvasSpace space, const Camera* camera);

    DrawStats stats;
    ModelCache models;
    MeshPainter meshes{stats};
    UnlitPainter unlit{stats};
    std::optional<ShadowMap> shadows;
    std::optional<MultisampleTarget> multisampled;
    std::optional<DepthTarget> depth;
    ui::CanvasPainter canvases;
};

// Low keeps neither target, Medium the shadow map, High both. Targets live on between frames and
// are rebuilt only when the wanted size changes, which also throws away the shadow map's stored
// scenery.
void Renderer::State::PrepareTargets(Quality level) {
    const int shadowSize = ShadowDetailOf(level).mapSize;
    if (level == Quality::Low) {
        shadows.reset();
    } else if (!shadows || shadows->Size() != shadowSize) {
        shadows.emplace(shadowSize);
    }
    const glm::ivec2 window{screen::WindowSize()};
    if (level != Quality::High) {
        multisampled.reset();
    } else if (!multisampled || multisampled->Size() != window) {
        multisampled.emplace(window);
    }
}

void Renderer::State::DrawWorld(Scene& scene, const Camera& camera) {
    const Lighting lighting(scene, camera);
    const DrawList list(models, camera.transform().Rotation());
    // A scene of canvases alone has no use for shadows or multisampling.
    PrepareTargets(list.Items().empty() ? Quality::Low : quality);
    // Whether there is a shadow map is settled by now, so without one no casters are gathered.
    const Passes passes(list, lighting.viewProjection, shadows ? &lighting.sunProjection : nullptr);
    // Batches refer to placements by index, so these must be loaded before anything is painted,
    // shadows included.
    meshes.Load(lighting, passes.placements);
    if (shadows) shadows->Update(passes, lighting.sunProjection, meshes);
    if (camera.rendersDepthTexture) DrawDepth(passes, lighting);

    // The passes above may have left another framebuffer bound. Zero is the window itself, which
    // the multisampled target replaces where there is one.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (multisampled) multisampled->Bind();
    ClearWindow();
    DrawSolids(scene, camera, passes, lighting);

    SetUpForTranslucents();
    meshes.PaintTranslucent(passes.markings, lighting);
    // Blobs stand in for the shadow map. They come after the markings so as to darken them as
    // well.
    if (!shadows) unlit.Paint(BlobShadows(list, Frustum(lighting.viewProjection)), lighting.viewProjection);
    unlit.Paint(TrailRibbons(camera), lighting.viewProjection);
    meshes.PaintTranslucent(passes.translucent, lighting);
    DrawCanvases(scene, ui::CanvasSpace::World, &camera);
    if (multisampled) multisampled->Resolve();
}

// Holds solids only, at the size of the screen's area and not of the whole window.
void Renderer::State::DrawDepth(const Passes& passes, const Lighting& lighting) {
    const glm::ivec2 size{screen::Size()};
    if (!depth || depth->Size() != size) depth.emplace(size);
    depth->Begin();
    meshes.PaintSolid(passes.solid, lighting);
}

// The sky comes last where it can, so that it is shaded only where it shows.
void Renderer::State::DrawSolids(Scene& scene, const Camera& camera, const Passes& passes, const Lighting& lighting) {
    const bool hasBackdrop = HasBackdrop(scene);
    if (hasBackdrop) {
        // The sky's vertices are in clip space already, hence the identity matrix. Backdrop
        // canvases lie over the sky but under the solids, so here the sky cannot wait until last.
        unlit.Paint(SkyGradient(camera), Mat4(1));
        DrawCanvases(scene, ui::CanvasSpace::Backdrop, &camera);
    }
    meshes.PaintSolid(passes.solid, lighting);
    if (!hasBackdrop) unlit.Paint(SkyGradient(camera), Mat4(1));
}

void Renderer::State::DrawCanvases(Scene& scene, ui::CanvasSpace space, const Camera* camera) {
    canvases.Paint(scene, space, camera, stats);
    // Puts back what the canvas painter may have changed, so that the next stage starts from a
    // known state.
    SetUpForSolids();
}

Renderer::Renderer() : state_(std::make_unique<State>()) {}

Renderer::~Renderer() = default;

DrawStats Renderer::Draw(Scene& scene) {
    State& state = *state_;
    state.stats = {};
    state.models.Sweep();
    // Must precede ClearWindow, as a scissor or depth mask left over from the last frame would
    // limit the clearing.
    SetUpForSolids();
    const Camera* camera = Camera::Main().Get();
    if (ui::ScreenIsCovered()) {
        ClearWindow();
    } else if (camera) {
        state.DrawWorld(scene, *camera);
        state.DrawCanvases(scene, ui::CanvasSpace::Billboard, camera);
    } else {
        ClearWindow();
        state.DrawCanvases(scene, ui::CanvasSpace::Backdrop, nullptr);
    }
    state.DrawCanvases(scene, ui::CanvasSpace::Screen, camera);
    return state.stats;
}

void Renderer::Finish() {
    glFinish();
}

Picture Renderer::ReadPixels() {
    const glm::ivec2 size{screen::WindowSize()};
    const std::ptrdiff_t row = size.x * 4;
    Picture picture{size.x, size.y, std::vector<std::uint8_t>(row * size.y)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // OpenGL hands over the bottom row first, so rows are swapped around the middle. With five
    // rows, 0 changes with 4 and 1 with 3, while 2 stays.
    const auto rowAt = [&](int y) { return picture.pixels.begin() + y * row; };
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(rowAt(y), rowAt(y + 1), rowAt(size.y - 1 - y));
    // Blending leaves no meaningful alpha in the window, so the picture is made opaque.
    for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
    return picture;
}

}  // namespace kb
