/*
 * Gives each test a new engine on an empty store, with reset services and a fixed window size, so
 * that nothing carries over from the test before. The waiting methods come down to RunFrames,
 * which moves the virtual clock one frame at a time.
 */
#include "tests/support/SceneTest.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Services.h"
#include "engine/platform/Store.h"

namespace kb {

// The log's count runs on from test to test, so the expected number starts from where it stands
// now.
SceneTest::SceneTest() : expectedErrors_(log::ErrorCount()) {
    store::Clear();
    services::Reset();
    screen::SetWindowSize(1280, 720);
    Restart({{0, "Empty", [](Scene&) {}}});
}

SceneTest::~SceneTest() {
    // Unloads the scene first, so that errors from its teardown still count.
    engine.reset();
    services::Reset();
    EXPECT_EQ(log::ErrorCount(), expectedErrors_) << "see the errors above";
}

void SceneTest::Restart(std::vector<SceneEntry> entries, std::uint64_t seed) {
    // The old engine is destroyed before the new one is built, so the two do not overlap.
    engine.emplace(std::move(entries), seed);
}

void SceneTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine->Frame(time::TargetFrameDuration());
}

void SceneTest::RunFor(float seconds) {
    RunUntil([] { return false; }, seconds);
}

bool SceneTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The small margin absorbs rounding. Sixty frames of 1/60 s may add up to slightly less than
    // 1, and would otherwise be followed by a 61st.
    const double end = time::UnscaledNow() + seconds - 1e-5;
    while (!condition()) {
        if (time::UnscaledNow() >= end) return false;
        RunFrames();
    }
    return true;
}

testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not near ({}, {}, {})", actual.x, actual.y,
                                                      actual.z, expected.x, expected.y, expected.z);
}

}  // namespace kb
