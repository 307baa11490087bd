#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"

namespace kb {

// The real engine on a virtual clock, with no display and no sound device. It begins in an empty scene.
// A test fails if an error is reported that it did not expect.
class SceneTest : public testing::Test {
protected:
    SceneTest();
    ~SceneTest() override;

    // Starts anew with these scenes, in the first of them.
    void Restart(std::vector<SceneEntry> entries, std::uint64_t seed = 1);
    Scene& scene() const { return scenes::Active(); }

    // Frames last as long as the scene's target frame rate says.
    void RunFrames(int count = 1);
    void RunFor(float seconds);
    // False if it has not come true within the time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

    void ExpectErrors(int count) { expectedErrors_ += count; }

    std::optional<Engine> engine;

private:
    int expectedErrors_;
};

// EXPECT_TRUE(Near(object.Position(), {1, 0, 0}))
testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);

}  // namespace kb
