/*
 * Checks the timing, blending, looping and lifetime of tweens, on their own and inside sequences.
 * A test creates tweens on a box, runs the clock for some frames or seconds, and reads the box's
 * pose halfway and at the end. Halfway values allow a tolerance, while end values are often
 * compared exactly, because a finished tween must land on its target. The expected numbers rest on
 * 60 frames a second.
 */
#include "engine/tween/Tween.h"

#include "engine/base/Random.h"
#include "tests/support/SceneTest.h"

namespace kb {
namespace {

class TweenTest : public SceneTest {
protected:
    float X() const { return box.Position().x; }

    Object& box = scene().Add("Box");
};

TEST_F(TweenTest, ReadsItsStartLateAndEndsExactlyOnTime) {
    // These fractions have no exact float form, so the exact comparison at the end would notice a
    // result that was added up from steps.
    const Vec3 end{0.1f, 0.7f, -0.3f};
    int completions = 0;
    const Tween tween = tween::Move(box, end, 1).OnComplete(box, [&] { ++completions; });
    // Moved after the tween was made but before its first step, and the tween starts from here.
    // Halfway through, the default ease has a quarter of the 100 units left, hence 25. Switching
    // the box off does not pause it.
    box.SetPosition(end + Vec3(100, 0, 0));
    box.SetActive(false);
    RunFrames(30);
    EXPECT_NEAR(X(), end.x + 25, 1e-3f);
    RunFrames(30);
    EXPECT_EQ(box.Position(), end);
    EXPECT_FALSE(tween.IsRunning());
    RunFrames(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TheNextStartsFromTheResultOfAnInstantOne) {
    // With no duration it is applied in its first step, before the next tween reads its start.
    // That one then grows from 0, and 6 frames of 60 give 0.1.
    tween::Scale(box, 0.0f, 0);
    tween::Scale(box, 1.0f, 1).SetEase(Ease::Linear);
    RunFrames(6);
    EXPECT_TRUE(Near(box.LocalScale(), Vec3(0.1f)));
}

TEST_F(TweenTest, OfTwoOnOnePropertyTheLaterMadeShows) {
    // Both signs are tried, so that a rule such as "the larger value wins" could not pass.
    for (const float first : {4.0f, -4.0f}) {
        box.SetPosition(kZero);
        tween::MoveX(box, first, 1);
        const Tween later = tween::MoveX(box, -first, 2).SetEase(Ease::Linear);
        for (const float share : {0.25f, 0.5f, 0.75f}) {
            RunFor(0.5f);
            EXPECT_NEAR(X(), -first * share, 0.2f) << "at " << share << " of the later tween's way";
        }
        RunFor(0.5f);
        // The earlier tween ended a second ago and must not have left its own end value behind.
        EXPECT_EQ(X(), -first);
        EXPECT_FALSE(later.IsRunning());
    }
}

TEST_F(TweenTest, AJumpHopsAndLandsAndALookAtEndsFacingItsPoint) {
    // Two hops, 2 units high, share one second and 4 units of way, so the first peaks at a quarter
    // of the time, at x = 1.
    tween::Jump(box, {4, 0, 0}, 2, 2, 1);
    RunFor(0.25f);
    EXPECT_TRUE(Near(box.Position(), {1, 2, 0}, 0.1f)) << "at the top of the first hop";
    RunFor(0.25f);
    EXPECT_TRUE(Near(box.Position(), {2, 0, 0}, 0.1f)) << "down between the hops";
    RunFor(0.5f);
    EXPECT_EQ(box.Position(), Vec3(4, 0, 0));

    Object& head = scene().Add("Head", {{0, 0, 0}});
    tween::LookAt(head, {3, 0, 3}, 0.5f);
    // The direction is taken from where the head is when the tween begins: from (0, 0, 6) to (3,
    // 0, 3) is (3, 0, -3).
    head.SetPosition({0, 0, 6});
    RunFor(0.5f);
    EXPECT_TRUE(Near(head.Forward(), Normalized(Vec3(1, 0, -1))));

    const Quat before = head.Rotation();
    // The direction to its own position has no length and so gives no rotation to turn to.
    tween::LookAt(head, head.Position(), 0.5f);
    RunFor(0.5f);
    EXPECT_EQ(head.Rotation(), before) << "looking at its own place leaves it as it was";
}

TEST_F(TweenTest, CallbacksMayKillMakeAndThrow) {
    Tween victim;
    tween::MoveY(box, 1, 0).OnComplete(box, [&] {
        // The victim is due in this very frame. Killed here, it neither moves the box along z nor
        // calls its callback.
        victim.Kill();
        // So many new tweens can make the storage grow while it is being stepped. They wait for
        // the next frame, which is why x is still 0 in the first check.
        for (int i = 0; i < 100; ++i) tween::MoveX(box, 5, 0);
        // The exception is reported as the one expected error and does not stop the other tweens.
        throw std::runtime_error("expected by the test");
    });
    victim = tween::MoveZ(box, 9, 0).OnComplete(box, [] { FAIL(); });
    ExpectErrors(1);
    RunFrames();
    EXPECT_EQ(box.Position(), Vec3(0, 1, 0));
    RunFrames();
    EXPECT_EQ(box.Position(), Vec3(5, 1, 0));
}

TEST_F(TweenTest, DiesSilentlyWithItsTargetAndItsCallbackWithItsOwner) {
    Object& doomed = scene().Add("Doomed");
    const Tween single = tween::MoveX(doomed, 1, 0.2f).OnComplete(box, [] { FAIL(); });
    // Only the second step belongs to the doomed object, yet its loss ends the whole sequence
    // while the first step is still playing.
    const Tween sequence =
        Sequence().Append(tween::MoveY(box, 1, 1)).Append(tween::MoveY(doomed, 1, 1)).SetLoops(kForever);
    // The reverse case: the target lives on, so the tween reaches its end and only the callback is
    // dropped.
    tween::MoveX(box, 1, 0.2f).OnComplete(doomed, [] { FAIL(); });
    doomed.Destroy();
    RunFor(0.5f);
    EXPECT_FALSE(single.IsRunning());
    EXPECT_FALSE(sequence.IsRunning());
    EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, KillAllSparesWhatItIsAskedTo) {
    const Tween endless = tween::MoveX(box, 1, 1).SetLoops(kForever);
    const Tween finite = tween::MoveY(box, 1, 1);
    // The predicate returns true for a tween that is to be spared, so the finite one on the same
    // box is killed.
    tween::KillAll([&](const tween::Summary& summary) { return summary.isEndless && summary.target == box.Life(); });
    EXPECT_TRUE(endless.IsRunning());
    EXPECT_FALSE(finite.IsRunning());
    tween::KillAllOf(box);
    EXPECT_FALSE(endless.IsRunning());
}

TEST_F(TweenTest, TweensAndSequencesLoopAlike) {
    const struct {
        LoopType type;
        float inSecondLoop, atEnd;
    } cases[] = {{LoopType::Restart, 1, 4}, {LoopType::Yoyo, 3, 0}, {LoopType::Incremental, 5, 8}};
    // After 1.75 s, less the delay of 0.5, a quarter of the second loop is over. That is x = 1
    // from the start again, 4 - 1 = 3 on the way back, or 4 + 1 = 5 when loops add up.
    for (const auto& expected : cases) {
        for (bool inSequence : {false, true}) {
            box.SetPosition(kZero);
            Tween tween = tween::MoveX(box, 4, 1).SetEase(Ease::Linear);
            // The tween becomes a step of the sequence, and the variable then holds the sequence,
            // so loops and delay apply to the whole.
            if (inSequence) tween = Sequence().Append(tween);
            tween.SetLoops(2, expected.type).SetDelay(0.5f);
            RunFor(1.75f);
            EXPECT_NEAR(X(), expected.inSecondLoop, 1e-3f);
            RunFor(0.75f);
            EXPECT_EQ(X(), expected.atEnd);
            EXPECT_FALSE(tween.IsRunning());
        }
    }
}

TEST_F(TweenTest, ASequencePlaysItsStepsInOrderAndBack) {
    Sequence sequence;
    sequence.Append(tween::MoveX(box, 2, 1).SetEase(Ease::Linear)).Join(tween::MoveY(box, 1, 0.5f));
    sequence.AppendInterval(1).Append(tween::MoveX(box, -2, 1).SetEase(Ease::Linear));
    sequence.SetLoops(kForever, LoopType::Yoyo);
    // One pass lasts 3 s: a second to 2, a second of rest, a second to -2. Six samples cover it,
    // the next six read it backwards, and the last is half a second into the third pass.
    for (float x : {1, 2, 2, 2, 0, -2, 0, 2, 2, 2, 1, 0, 1}) {
        RunFor(0.5f);
        EXPECT_NEAR(X(), x, 1e-3f);
    }
    EXPECT_NEAR(box.Position().y, 1, 1e-3f);
}

TEST_F(TweenTest, EachRotateModeTakesItsOwnWay) {
    const struct {
        RotateMode mode;
        Vec3 from, by, halfway;
    } cases[] = {
        {RotateMode::Fast, {0, 10, 0}, {0, 270, 0}, {0, 320, 0}},
        {RotateMode::Fast, {0, 10, 0}, {0, 10, 0}, {0, 10, 0}},
        {RotateMode::FastBeyond360, {0, 10, 0}, {0, 270, 0}, {0, 140, 0}},
        {RotateMode::WorldAxisAdd, {30, 0, 0}, {0, 180, 0}, {30, 90, 0}},
        {RotateMode::LocalAxisAdd, {0, 90, 0}, {60, 0, 0}, {30, 90, 0}},
    };
    // In the two Fast modes `by` is the angle to reach, in the two Add modes the amount to turn.
    // From 10 to 270 the short way is -100 degrees, halfway at -40, which is 320. Beyond 360 goes
    // the long way, through 140.
    for (const auto& turn : cases) {
        box.SetEuler(turn.from);
        tween::Rotate(box, turn.by, 1, turn.mode).SetEase(Ease::Linear);
        RunFor(0.5f);
        EXPECT_TRUE(Near(box.Forward(), FromEuler(turn.halfway) * kForward));
        // Lets the tween finish, so that it does not mix with the next case.
        RunFor(0.5f);
    }
}

TEST_F(TweenTest, AdditiveTweensCombine) {
    for (int i = 0; i < 1000; ++i) tween::MoveBy(box, {0.01f, 0, 0}, 1);
    tween::RotateBy(box, {0, 30, 0}, 1);
    tween::LocalRotateBy(box, {0, 60, 0}, 0.5f);
    RunFor(1);
    // A thousand shares of 0.01 make 10, and the two turns of 30 and 60 degrees make a quarter
    // turn to the right.
    EXPECT_TRUE(Near(box.Position(), {10, 0, 0}, 0.01f));
    EXPECT_TRUE(Near(box.Forward(), kRight));
}

TEST_F(TweenTest, OverlappingWobblesShowButLeaveNoDrift) {
    // A copy of the game's generator. If shaking drew from the original, the two would no longer
    // give the same number at the end.
    Generator untouched = random::Game();
    for (int i = 0; i < 4; ++i) {
        tween::PunchScale(box, 0.5f, {});
        tween::ShakePosition(box, 0.5f);
        tween::ShakeRotation(box, 0.5f, {.strength = Vec3(20)});
        // Four frames are far less than the half second of a wobble, so the rounds overlap.
        RunFrames(4);
        EXPECT_NE(box.LocalScale(), kOne);
        EXPECT_NE(box.Position(), kZero);
    }
    tween::ScaleX(box, 2, 0.1f);
    RunFor(1);
    // Exact, because each wobble has to take back just what it added, even while another tween
    // changes the same scale.
    EXPECT_EQ(box.LocalScale(), Vec3(2, 1, 1));
    EXPECT_EQ(box.Position(), kZero);
    EXPECT_EQ(box.Rotation(), kNoRotation);
    EXPECT_EQ(random::Float(0, 1), untouched.Float(0, 1));
}

}  // namespace
}  // namespace kb
