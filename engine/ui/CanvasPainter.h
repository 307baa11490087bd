#pragma once

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace kb {
class Camera;
}

namespace kb::ui {

// Draws the canvases for the Renderer, into whatever framebuffer and viewport are current.
// It sets the blending, culling and depth state that it needs, and restores none.
// Whether an opaque image on a screen canvas covers the whole picture, as the splash and the loading panel do, so
// that nothing behind it need be drawn.
bool ScreenIsCovered();

class CanvasPainter {
public:
    CanvasPainter();
    ~CanvasPainter();

    // The canvases of one space. The camera is needed for those that stand in the world.
    void Paint(Scene& scene, CanvasSpace space, const Camera* camera, DrawStats& stats);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace kb::ui
