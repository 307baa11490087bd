#pragma once

#include "engine/platform/Screen.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "tests/support/SceneTest.h"

namespace kb::ui {

// One canvas on a screen on which a pixel is a canvas unit.
class CanvasTest : public SceneTest {
protected:
    static constexpr Vec2 kMiddle{960, 540};

    CanvasTest() { screen::SetWindowSize(1920, 1080); }
    ~CanvasTest() override { screen::SetWindowSize(1280, 720); }

    Object& AddCanvas(CanvasSettings settings = {}) { return scene().Add("Canvas").Add<Canvas>(settings).object(); }

    Object& canvas = AddCanvas();
};

inline testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance = 0.01f) {
    return kb::Near(Vec3(actual, 0), Vec3(expected, 0), tolerance);
}

}  // namespace kb::ui
