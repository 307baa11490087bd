#include "engine/base/Time.h"
#include "engine/input/SeatKeys.h"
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

// Over a gap, say: it drops towards its feet at twice its speed, and runs on once it is over a road again.
TEST_F(Running, ARunnerOffItsRoadFallsWithoutAdvancingUntilItLands) {
    Start(2);
    ClearObstacles();
    // Held still, so that no move it asked for lands it back on its road.
    Runner(0).SetStatusTo(PlayerStatus::Waiting);
    RunFrames(2);
    Runner(0).transform().SetPosition(At(0) + Vec3{0, 6, 0});
    Runner(0).SetStatusTo(PlayerStatus::Moving);
    RunFrames();
    const Vec3 before = At(0);
    RunFrames();
    EXPECT_FALSE(Runner(0).pPhysics->isOnRoad);
    EXPECT_NEAR(At(0).x, before.x, 0.01f);
    EXPECT_NEAR((before.y - At(0).y) / time::Delta(), 100, 1);
    RunFor(0.3f);
    EXPECT_TRUE(Runner(0).pPhysics->isOnRoad);
    EXPECT_LT(At(0).x, before.x - 5);
}

}  // namespace
}  // namespace kb::Zuvozid

namespace kb::Zuvozid {
namespace {

TEST_F(RunRace, ATapFlipsTheRunnerUpsideDownUnderTheUpperRoadAndASecondTapSoonAfterDoesNothing) {
    Start(2);
    ClearObstacles();
    const Vec3 before = At(0);
    TakeSounds();
    TapQuarter(0);
    RunFor(0.1f);
    EXPECT_TRUE(IsUpsideDown(0));
    EXPECT_NEAR(At(0).y, before.y + kRoadGap, 0.01f);
    EXPECT_EQ(TimesHeard("jump1"), 1);
    EXPECT_EQ(TimesHeard("button_click"), 1);
    // Within the lock the flip does not come back, although its tweens have ended.
    TapQuarter(0);
    RunFrames(3);
    EXPECT_TRUE(IsUpsideDown(0));
    RunFor(0.3f);
    EXPECT_TRUE(Runner(0).pPhysics->isOnRoad);
    TapQuarter(0);
    RunFor(0.15f);
    EXPECT_FALSE(IsUpsideDown(0));
    EXPECT_NEAR(At(0).y, before.y, 0.01f);
    EXPECT_FALSE(IsUpsideDown(1)) << "only the tapped quarter's runner flips";
}

// The key on the quarter's cap is a finger on the quarter's button.
TEST_F(RunRace, ASeatsKeyFlipsItsRunner) {
    Start(3);
    ClearObstacles();
    const std::string key = KeysOf(2, ControlKind::Button).front();
    input::KeyChanged(key, true);
    RunFrames(2);
    input::KeyChanged(key, false);
    RunFor(0.2f);
    EXPECT_TRUE(IsUpsideDown(2));
    EXPECT_FALSE(IsUpsideDown(0));
    EXPECT_FALSE(IsUpsideDown(1));
}

// Only a lifted finger lets go of its quarter.
TEST_F(RunRace, ACancelledTouchLeavesTheQuarterLitUntilItsNextRelease) {
    Start(2);
    ClearObstacles();
    input::PointerDown(1, QuarterOf(0));
    RunFrames();
    input::PointerCancel(1);
    RunFrames(2);
    EXPECT_TRUE(Runner(0).buttonLight->IsActive());
    input::PointerDown(2, QuarterOf(0));
    RunFrames();
    input::PointerUp(2);
    RunFrames();
    EXPECT_FALSE(Runner(0).buttonLight->IsActive());
}

TEST_F(RunRace, ATapOutsidePlayClicksButDoesNotFlip) {
    Launch(15, 2);
    RunFor(1);
    TakeSounds();
    TapQuarter(0);
    RunFor(0.2f);
    EXPECT_EQ(TimesHeard("button_click"), 1);
    EXPECT_FALSE(IsUpsideDown(0));
}

TEST_F(RunRace, AnObstacleStopsTheRunnerUntilItFlipsPastIt) {
    Start(2);
    ClearObstacles();
    const Vec3 at = At(0);
    const Ref<Object> jelly =
        &scene().Instantiate(ObstacleTemplates().at(0), {at.x - 12, at.y - kRoadThickness / 2, 0});
    RunFor(0.5f);
    ASSERT_TRUE(jelly);
    EXPECT_TRUE(Runner(0).IsStatusEqualsTo(PlayerStatus::Waiting));
    const float stoppedAt = At(0).x;
    EXPECT_GT(stoppedAt, at.x - 12);
    RunFor(0.3f);
    EXPECT_NEAR(At(0).x, stoppedAt, 0.5f);
    TapQuarter(0);
    RunFor(0.5f);
    EXPECT_TRUE(Runner(0).IsStatusEqualsTo(PlayerStatus::Moving));
    EXPECT_LT(At(0).x, at.x - 14);
}

TEST_F(RunRace, TwoObstaclesFacingEachOtherAcrossAFloorBothGoButNotOnesInOtherLanes) {
    Start(2);
    ClearObstacles();
    const Vec3 at = At(0);
    const Template jelly = ObstacleTemplates().at(0);
    const Ref<Object> lower = &scene().Instantiate(jelly, {at.x - 40, at.y - kRoadThickness / 2, 0});
    const Ref<Object> upper = &scene().Instantiate(jelly, {at.x - 40, at.y + kRoadGap + kRoadThickness / 2, 0});
    upper->SetLocalEuler({180, 0, 0});
    const Ref<Object> alone = &scene().Instantiate(jelly, {at.x - 80, at.y - kRoadThickness / 2, 0});
    // Lanes do not see each other's obstacles, so each keeps as many as its own dice give it.
    const Vec3 next = At(1);
    const Ref<Object> nextLane = &scene().Instantiate(jelly, {at.x - 80, next.y - kRoadThickness / 2, next.z});
    RunFrames(2);
    EXPECT_FALSE(lower);
    EXPECT_FALSE(upper);
    EXPECT_TRUE(alone);
    EXPECT_TRUE(nextLane);
}

// The straight stage's one floor runs from 0 to -250 with its finish at -200: obstacles stand between 35 units in
// and the finish, at least 25 apart, on either road.
TEST_F(RunRace, AStageScattersItsObstaclesBetweenTheFloorsStartAndItsFinish) {
    Start(2);
    constexpr float kStageX = -5000;
    for (int stages = 0; stages < 5; ++stages) {
        Object& stage = scene().Instantiate(Level().LevelPrefs.at(0), {kStageX, LevelController::kStageY, 0});
        RunFrames(2);
        PerSeat<std::vector<float>> lanes;
        bool upsideDownOnes = false;
        for (const Ref<Obstacle>& obstacle : stage.GetAllInChildren<Obstacle>()) {
            const Vec3 at = obstacle->transform().Position() - stage.Position();
            const int seat = static_cast<int>(std::lround(-at.z / kLaneDepthSpacing));
            lanes.at(seat).push_back(at.x);
            upsideDownOnes |= obstacle->transform().Up().y < 0 && at.y > LaneY(seat);
        }
        EXPECT_TRUE(upsideDownOnes);
        for (std::vector<float>& xs : lanes) {
            ASSERT_FALSE(xs.empty());
            std::sort(xs.begin(), xs.end());
            EXPECT_GE(xs.front(), -200);
            EXPECT_LE(xs.back(), -35);
            for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_GE(xs[i] - xs[i - 1], 25 - 0.01f);
        }
        stage.Destroy();
    }
}

// When the lead passes to a runner further on, the camera jumps there in one step.
TEST_F(RunRace, ACameraThatJumpsToANewLeaderStillLaysTheNextStage) {
    Start(2);
    ClearObstacles();
    ASSERT_EQ(Level().stageCount, 0);
    Runner(0).transform().SetPosition(At(0) + Vec3{-110, 0, 0});
    RunFrames(2);
    EXPECT_EQ(Level().stageCount, 1);
}

TEST_F(RunRace, StagesAreLaidAheadOfTheCameraAndTheFifthKeepsItsFinish) {
    Start(2);
    // The pilot minds the gaps, and nobody meets an obstacle.
    PilotOn();
    ASSERT_TRUE(RunUntil(
        [this] {
            for (const Ref<Obstacle>& obstacle : scene().FindAll<Obstacle>()) obstacle->object().SetActive(false);
            return Level().stageCount >= 5;
        },
        40));
    const std::vector<Ref<Object>>& stages = Level().createdLevelGOs;
    EXPECT_LE(stages.size(), 3u) << "old stages are dropped behind the camera";
    EXPECT_FLOAT_EQ(stages.back()->Position().x, -5 * LevelController::kStageLength);
    EXPECT_GT(stages.back()->FindChild("FinishCube")->LocalScale().x, 0);
    EXPECT_EQ(stages.at(stages.size() - 2)->FindChild("FinishCube")->LocalScale().x, 0);
}

}  // namespace
}  // namespace kb::Zuvozid
