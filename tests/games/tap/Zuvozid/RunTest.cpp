#include "engine/base/Time.h"
#include "tests/games/tap/Zuvozid/RunRace.h"

namespace kb::Zuvozid {
namespace {

using Running = RunRace;

TEST_F(Running, RunnersStandOnTheLowerRoadsOfTheirLanesAndRunAtTheirSpeed) {
    Start(4);
    ClearObstacles();
    for (int seat = 0; seat < kSeatCount; ++seat) {
        EXPECT_TRUE(Runner(seat).pPhysics->isOnRoad) << seat;
        EXPECT_TRUE(Runner(seat).IsStatusEqualsTo(PlayerStatus::Moving)) << seat;
    }
    const Vec3 before = At(0);
    RunFor(1);
    EXPECT_NEAR(before.x - At(0).x, 50, 2);
    EXPECT_NEAR(At(0).y, before.y, 0.01f);
}

}  // namespace
}  // namespace kb::Zuvozid
