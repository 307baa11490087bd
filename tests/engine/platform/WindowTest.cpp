/*
 * Checks that resizing an offscreen window enlarges what can be drawn on and keeps the GL state
 * that was set before.
 */
#include "engine/platform/Window.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "engine/platform/Screen.h"

namespace kb {
namespace {

TEST(Window, GrowsOffscreenAndKeepsItsContext) {
    Window window({.width = 64, .height = 48, .offscreen = true});
    glClearColor(1, 0, 1, 1);

    window.Resize(320, 200);
    glClear(GL_COLOR_BUFFER_BIT);

    std::array<std::uint8_t, 4> corner{};
    // The last pixel of the new size lies outside the old one, and it is magenta only if the clear
    // colour outlived the resize.
    glReadPixels(319, 199, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner.data());
    EXPECT_EQ(corner, (std::array<std::uint8_t, 4>{255, 0, 255, 255}));
    EXPECT_EQ(screen::WindowSize(), Vec2(320, 200));
}

}  // namespace
}  // namespace kb
