/*
 * Runs races with a whale in them and checks when it comes, how far it throws boats and how often.
 * A test starts a race through the BoatRace fixture, waits until the whale's trigger collider is
 * enabled, puts boats 8 units beside the whale and then reads their positions and the sounds
 * heard.
 */
#include "engine/physics/Collider.h"
#include "games/tap/ReriDizi/Whale.h"
#include "tests/games/tap/ReriDizi/BoatRace.h"

namespace kb::ReriDizi {
namespace {

class TheWhale : public BoatRace {
protected:
    static Whale& Get() { return *scenes::Active().FindAll<Whale>().at(0); }
    static float WhaleX() { return Get().transform().Position().x; }
    static bool Touches() { return Get().object().FindChild("Trigger")->Get<Collider>()->IsEnabled(); }
};

TEST_F(TheWhale, ComesOnlyWhileTheRaceIsOn) {
    Start(2);
    PressBack();
    // Longer than the 16.1 s allowed for its arrival below, so a whale that kept its clock running
    // through the pause would show here.
    RunFor(20);
    EXPECT_EQ(Get().WayIn(), 0);

    PressBack();
    ASSERT_EQ(Status(), "Play");
    EXPECT_TRUE(RunUntil([] { return Get().WayIn() > 0; }, 16.1f));
    EXPECT_TRUE(RunUntil([] { return Get().WayIn() >= 1; }, 3.1f));
    EXPECT_EQ(TimesHeard("whale"), 0);
    RunFor(0.1f);
    EXPECT_EQ(TimesHeard("whale"), 1);
}

TEST_F(TheWhale, ThrowsEachBoatItTouchesAwayFromItself) {
    Start(2);
    ASSERT_TRUE(RunUntil(Touches, 20));
    PlaceAt(0, WhaleX() - 8);
    PlaceAt(1, WhaleX() + 8);
    float tilt = 0;
    for (int frame = 0; frame < 32; ++frame) {
        RunFrames();
        // The boat rights itself again, so the peak has to be gathered frame by frame.
        tilt = std::max(tilt, Boat(0).transform().Euler().z);
    }
    EXPECT_NEAR(X(0), WhaleX() - 8 - 12.5f, 0.01f);
    EXPECT_NEAR(X(1), WhaleX() + 8 + 12.5f, 0.01f);
    EXPECT_NEAR(tilt, 20, 0.5f);
    EXPECT_EQ(TimesHeard("hit"), 2);

    RunFor(2);
    EXPECT_NEAR(Boat(0).transform().Euler().z, 0, 0.5f);
    EXPECT_EQ(TimesHeard("hit"), 2);
}

TEST_F(TheWhale, ReachesEveryLaneAtTheSameMoment) {
    Start(4);
    for (int seat = 0; seat < kSeatCount; ++seat) PlaceAt(seat, WhaleX() - 8);
    ASSERT_TRUE(RunUntil(Touches, 20));
    RunFor(0.5f);
    const std::vector<playtest::HeardSound> hits = Heard("hit");
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits.front().time, hits.back().time);
    for (int seat = 0; seat < kSeatCount; ++seat) EXPECT_LT(X(seat), WhaleX() - 8) << seat;
}

TEST_F(TheWhale, ThrowsABoatThatStaysAgainstItOnceASecond) {
    Start(2);
    ASSERT_TRUE(RunUntil(Touches, 20));
    TakeSounds();
    const float since = time::SinceSceneLoad();
    for (int frame = 0; frame < 75; ++frame) {  // 2.5 s
        // A throw carries the boat out of reach, so it is put back each frame.
        PlaceAt(0, WhaleX() - 8);
        RunFrames();
    }
    const std::vector<playtest::HeardSound> hits = Heard("hit");
    // With the first hit near 0.2 s and at least 1 s between hits, 2.5 s holds those near 0.2, 1.2
    // and 2.2.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_NEAR(hits[0].time - since, 0.2f, 0.07f);
    for (int hit = 1; hit < 3; ++hit) {
        const float wait = hits[hit].time - hits[hit - 1].time;
        EXPECT_TRUE(wait >= 1 && wait < 1.1f) << wait;
    }
}

}  // namespace
}  // namespace kb::ReriDizi
