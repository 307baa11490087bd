#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace kb {

class Scene;

// Rows of red, green, blue and alpha bytes, from the top down.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Of one frame, all passes and the canvas included.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

// Draws a scene, its canvases included, into the window. It needs a current OpenGL ES 3.0 context all its life.
// Drawing changes nothing that a game can see.
class Renderer {
public:
    Renderer();
    ~Renderer();

    DrawStats Draw(Scene& scene);
    // Waits until the driver has done its work.
    void Finish();
    // What was drawn last, padding included.
    Picture ReadPixels();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace kb
