/*
 * Checks when routines run, pause and end, by letting an actor's coroutines append to one shared
 * string. A test starts them on a component, steps frames and compares the string with what should
 * have been told by then. The string outlives a single test, so the fixture clears it on
 * construction.
 */
#include "engine/base/Time.h"
#include "tests/support/SceneTest.h"

namespace kb {
namespace {

std::string story;

struct Actor : Component {
    Routine Waits() {
        story += "a";
        co_await Seconds(0.1f);
        story += "b";
        co_await Inner("c");
        co_await Until([this] { return go; });
        story += "d";
    }

    Routine Inner(std::string word) {
        co_await Seconds(0);
        story += word;
    }

    Routine Blinks() {
        co_await Frames(1);
        object().SetActive(false);
        object().SetActive(true);
        story += "ran on";
        co_await Frames(1);
        story += " and on";
    }

    Routine Fails(Ref<Object> nothing) {
        co_await Frames(1);
        nothing->Destroy();
    }

    Routine AwaitsAFailure() {
        co_await Fails({});
        story += "went on";
    }

    bool go = false;
};

struct Routines : SceneTest {
    Routines() { story.clear(); }
    Actor& actor = scene().Add("Actor").Add<Actor>();
};

TEST_F(Routines, RunAtOnceAndResumeWhenTheirWaitIsOver) {
    time::SetTargetFrameRate(30);
    const RoutineHandle handle = actor.StartRoutine(actor.Waits());
    // Disabling the component does not stop the routine; only switching off its object does, as
    // the next test shows.
    actor.SetEnabled(false);
    // The check comes before the frame. At 30 frames a second the wait of 0.1 s ends in the third
    // frame, and Seconds(0) still costs one more.
    for (const char* expected : {"a", "a", "a", "ab", "abc", "abc"}) {
        EXPECT_EQ(story, expected);
        RunFrames();
    }
    actor.go = true;
    RunFrames();
    EXPECT_EQ(story, "abcd");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, OneThatSwitchesItsObjectOffEndsAtItsNextWait) {
    actor.StartRoutine(actor.Blinks());
    RunFrames(3);
    actor.object().SetActive(false);
    // On an object that is switched off the routine does not even reach its first step, so no "a"
    // is added.
    actor.StartRoutine(actor.Waits());
    EXPECT_EQ(story, "ran on");
}

TEST_F(Routines, BelongToTheirHostButDoNotOutliveTheirAuthor) {
    Actor& host = scene().Add("Host").Add<Actor>();
    host.StartRoutine(actor.Waits());
    actor.object().SetActive(false);
    RunFor(0.1f);
    EXPECT_EQ(story, "ab");

    host.StartRoutine(actor.Waits());
    actor.object().Destroy();
    RunFor(1);
    // The last "c" comes from the first routine, whose wait ends before the destroyed object is
    // gone. The second gets no further than its "a".
    EXPECT_EQ(story, "abac");
}

TEST_F(Routines, AnErrorEndsTheWholeChain) {
    ExpectErrors(1);
    actor.StartRoutine(actor.AwaitsAFailure());
    RunFrames(3);
    EXPECT_EQ(story, "");
}

}  // namespace
}  // namespace kb
