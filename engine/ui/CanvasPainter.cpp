/*
 * Paints the canvases of one space with as few draw calls as the batches allow, and tells whether
 * the screen canvases hide all that lies behind them. Paint walks the shown elements from the
 * bottom up, and Gather turns their images and texts into triangles in a DrawList. Draw then
 * uploads the triangles of all batches together and issues one call for each batch. The order of
 * gathering is the order of painting, as nothing here sorts by depth.
 */
#include "engine/ui/CanvasPainter.h"

#include "engine/render/Camera.h"
#include "engine/ui/paint/Quads.h"
#include "engine/ui/paint/Shaders.h"

namespace kb::ui {
namespace {

Mat4 CanvasToClip(const Canvas& canvas, const Camera* camera) {
    // The canvas has its origin in the middle, so this scale alone takes it to clip space: on a
    // canvas 1920 wide, x = 960 lands on 1.
    if (!canvas.StandsInWorld()) return Compose(kZero, kNoRotation, Vec3(2.0f / CanvasSize(), 1));
    const Transform& place = canvas.transform();
    if (canvas.space == CanvasSpace::World) return camera->ViewProjection() * place.WorldMatrix();
    // The camera's rotation stands in for the object's own, which keeps the canvas parallel to the
    // picture.
    return camera->ViewProjection() * Compose(place.Position(), camera->transform().Rotation(), place.WorldScale());
}

void SetDrawingState(CanvasSpace space) {
    glEnable(GL_BLEND);
    // Expects colours already multiplied by their alpha; plain ones would come out too bright at
    // soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    // The UI is tested against the world's depth in World space but writes none, so elements in
    // one plane cannot cut into each other.
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);
    (space == CanvasSpace::World ? glEnable : glDisable)(GL_DEPTH_TEST);
}

void BindTexture(const Brush& brush) {
    // Wrapping belongs to the texture and not to the brush, so it is set at each binding: a tiled
    // and an untiled brush may share one texture.
    const GLint wrap = brush.tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glBindTexture(GL_TEXTURE_2D, brush.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Fills every point of its rectangle with a colour that lets nothing through.
bool IsOpaqueShape(const Image& image) {
    const auto opaque = [](Color color) { return color.a >= 1; };
    return image.IsEnabled() && !image.sprite && !image.hollow && image.cornerRadius == 0 && image.softness == 0 &&
           image.fill == Fill::Whole && opaque(image.color) &&
           (!image.gradient || (opaque(image.gradient->top) && opaque(image.gradient->bottom)));
}

}  // namespace

bool ScreenIsCovered() {
    // A hair inside the picture's corners, so that rounding cannot uncover them.
    const Vec2 corner = CanvasSize() / 2.0f - 0.5f;
    bool covered = false;
    for (const Canvas* canvas : Canvas::AllIn(CanvasSpace::Screen)) {
        VisitShown(*canvas, [&](const Object& element, const Placement& placement) {
            const Ref<Image> image = element.Get<Image>();
            // A rectangle that holds all four corners holds everything between them, even when it
            // is turned. One image must do it alone: two that cover half each do not count.
            covered = covered ||
                      (image && IsOpaqueShape(*image) && placement.Contains(corner) && placement.Contains(-corner) &&
                       placement.Contains({corner.x, -corner.y}) && placement.Contains({-corner.x, corner.y}));
        });
        if (covered) return true;
    }
    return false;
}

struct CanvasPainter::State {
    Shaders shaders;
    Textures textures;
    gl::VertexArray layout;
    gl::Buffer buffer;
    std::vector<Vertex> vertices;

    State() {
        glBindVertexArray(layout);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        // A Vertex is read as rows of four floats, attribute n starting at byte 16 * n. Its size
        // must stay a multiple of 16, and its rows must match the inputs of the shaders.
        for (GLuint row = 0; row < sizeof(Vertex) / sizeof(Vec4); ++row) {
            glEnableVertexAttribArray(row);
            glVertexAttribPointer(row, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                                  reinterpret_cast<void*>(row * sizeof(Vec4)));
        }
        glBindVertexArray(0);
    }

    void Gather(DrawList& list, const Object& element, const Mat4& canvasToClip, const Placement& placement) {
        for (const auto& component : element.Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (!graphic || !graphic->IsLive() || graphic->color.a <= 0) continue;
            const Surface surface(canvasToClip, placement);
            // The surface depends on the element alone, so the remaining components could not show
            // either.
            if (surface.PixelsPerUnit() <= 0) return;
            if (auto* image = dynamic_cast<const Image*>(graphic)) {
                // A picture on its way leaves its place empty until it has come.
                const Textures::Sheet* sheet = textures.SheetOf(*image);
                if (sheet || !image->sprite) AddImage(list, *image, surface, sheet);
            }
            if (auto* text = dynamic_cast<const Text*>(graphic)) AddText(list, *text, surface, textures.FontAtlas());
        }
    }

    void Draw(const DrawList& list, DrawStats& stats) {
        vertices.clear();
        for (const auto& batch : list.Batches()) {
            vertices.insert(vertices.end(), batch.triangles.begin(), batch.triangles.end());
        }
        glBindVertexArray(layout);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);

        GLint first = 0;
        // The batches lie end to end in the buffer, in the same order as they were copied. Batches
        // of 6 and 12 vertices are drawn from 0 and from 6, and add 2 and 4 triangles to the
        // statistics.
        for (const auto& batch : list.Batches()) {
            const auto count = static_cast<GLsizei>(batch.triangles.size());
            shaders.Use(batch.brush.features);
            if (batch.brush.texture) BindTexture(batch.brush);
            glDrawArrays(GL_TRIANGLES, first, count);
            first += count;
            ++stats.drawCalls;
            stats.triangles += count / 3;
        }
        glBindVertexArray(0);
    }
};

CanvasPainter::CanvasPainter() : state_(std::make_unique<State>()) {}

// Defined here because the unique_ptr can delete a State only where that type is complete.
CanvasPainter::~CanvasPainter() = default;

void CanvasPainter::Paint(Scene& scene, CanvasSpace space, const Camera* camera, DrawStats& stats) {
    glActiveTexture(GL_TEXTURE0);
    DrawList list;
    for (const Canvas* canvas : Canvas::AllIn(space)) {
        // CanvasToClip uses the camera unchecked for canvases that stand in the world, so they are
        // left out when there is none.
        if (&canvas->scene() != &scene || (canvas->StandsInWorld() && !camera)) continue;
        const Mat4 canvasToClip = CanvasToClip(*canvas, camera);
        VisitShown(*canvas, [&](const Object& element, const Placement& placement) {
            state_->Gather(list, element, canvasToClip, placement);
        });
    }
    // With nothing to draw, the blending and depth state stays as it was.
    if (list.Batches().empty()) return;
    SetDrawingState(space);
    state_->Draw(list, stats);
}

}  // namespace kb::ui
