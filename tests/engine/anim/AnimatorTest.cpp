/*
 * Checks how the animator picks states, blends poses and calls state behaviours. The tests share
 * one small controller with Idle, Run and Hit, and a model whose Arm the clips move. Behaviours
 * write entries and exits into a common diary, which is compared as one string. Arm rests at
 * height 1, and clip positions are added to that rest pose.
 */
#include "engine/anim/Animator.h"

#include "tests/support/SceneTest.h"

namespace kb {
namespace {

// Shared by all the tests, so the fixture empties it before each one.
std::string diary;

class Diarist : public StateBehaviour {
    void OnStateEnter(Animator&, const StateInfo& state) override { diary += "+" + state.name; }
    void OnStateExit(Animator&, const StateInfo& state) override { diary += "-" + state.name; }
};

// Makes a clip of one second. Its second track names an object the model lacks, so every test that
// plays the clip also shows that a missing target does no harm.
ClipPtr ArmClip(Channel channel, Vec3 from, Vec3 to, bool loop = false) {
    const Track track{"Arm", channel, {{0, from}, {1, to, Ease::Linear}}};
    return std::make_shared<AnimationClip>(AnimationClip{.loop = loop, .tracks = {track, {"Absent", channel}}});
}

// Idle has no clip and leaves the arm at rest. The transition to Hit names no source state and so
// can start from any of them.
ControllerPtr MakeController(BehaviourFactory onHit = Behaviour<Diarist>()) {
    return std::make_shared<AnimatorController>(AnimatorController{
        .states = {{.name = "Idle", .behaviours = {Behaviour<Diarist>()}},
                   {"Run", ArmClip(Channel::Position, kZero, {4, 0, 0}, true), 1, {Behaviour<Diarist>()}},
                   {"Hit", ArmClip(Channel::Position, {0, 0, 8}, {0, 0, 8}), 2, {std::move(onHit)}}},
        .transitions = {{.to = "Hit", .when = {OnTrigger("hit")}, .fade = 0.2f},
                        {.from = {"Idle"}, .to = "Run", .when = {IfAbove("speed", 0.5f)}, .fade = 0},
                        {.from = {"Hit"}, .to = "Idle", .exitTime = 1}}});
}

class AnimatorTest : public SceneTest {
protected:
    AnimatorTest() { diary.clear(); }

    Object& model = scene().Add("Model");
    Object& arm = model.AddChild("Body").AddChild("Arm", {.position = kUp});
};

TEST_F(AnimatorTest, KeepsEarlyParametersAndLoopsRelativeToTheRestPose) {
    model.SetActive(false);
    Animator& animator = model.Add<Animator>(MakeController());
    animator.SetFloat("speed", 1);
    animator.SetBool("unknown", true);
    model.SetActive(true);
    arm.SetLocalScale(3);
    // One frame passes through Idle into Run, then 75 frames make 1.25 rounds. A quarter of the 4
    // units gives x = 1, on top of the resting height of 1.
    RunFrames(1 + 75);
    EXPECT_EQ(diary, "+Idle-Idle+Run");
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 1.25f, 1e-3f);
    EXPECT_TRUE(Near(arm.LocalPosition(), {1, 1, 0}));
    // No track drives the scale, so a value set from outside has to survive the animation.
    EXPECT_EQ(arm.LocalScale(), Vec3(3));
    EXPECT_FALSE(animator.GetBool("unknown"));
}

TEST_F(AnimatorTest, ATriggerFadesFromThePoseOnScreenAndFiresOnce) {
    Animator& animator = model.Add<Animator>(MakeController());
    animator.Play("Run");
    RunFrames(30);
    animator.SetTrigger("hit");
    RunFrames(6);
    // Half a second of Run put the arm at (2, 1, 0). Six frames are half of the 0.2 s fade towards
    // (0, 1, 8), which gives (1, 1, 4).
    EXPECT_TRUE(Near(arm.LocalPosition(), {1, 1, 4}));
    RunFrames(20);
    EXPECT_EQ(animator.CurrentState().name, "Hit");
    RunFor(1);
    EXPECT_EQ(diary, "+Run-Run+Hit-Hit+Idle");
    EXPECT_EQ(arm.LocalPosition(), kUp);
}

TEST_F(AnimatorTest, SwitchingOffPutsEverythingBack) {
    Animator& animator = model.Add<Animator>(MakeController());
    animator.SetFloat("speed", 1);
    RunFor(0.5f);
    model.SetActive(false);
    EXPECT_EQ(arm.LocalPosition(), kUp);
    model.SetActive(true);
    RunFor(0.5f);
    // After switching on again the animator stays in Idle, so the speed set earlier was forgotten
    // along with the state.
    EXPECT_EQ(diary, "+Idle-Idle+Run-Run+Idle");
}

TEST_F(AnimatorTest, ABehaviourMayReplaceItsOwnController) {
    // Removes the controller from inside a call made by one of its own states, so the animator
    // must not go on using that state afterwards.
    class Replacer : public StateBehaviour {
        void OnStateEnter(Animator& animator, const StateInfo&) override { animator.SetController({}); }
    };
    Animator& animator = model.Add<Animator>(MakeController(Behaviour<Replacer>()));
    animator.SetTrigger("hit");
    RunFrames(3);
    EXPECT_EQ(animator.CurrentState().name, "");
    EXPECT_EQ(arm.LocalPosition(), kUp);
}

TEST_F(AnimatorTest, RigLayersLieOverTheClipUntilTheRigIsSwitchedOff) {
    Rig& rig = model.Add<Rig>({.layers = {{"Aim", ArmClip(Channel::Rotation, {0, 180, 0}, {0, 90, 0})}}});
    model.Add<Animator>(MakeController()).Play("Run");
    rig.Layer("Aim").weight = 0.5f;
    RunFrames(90);
    // The layer's clip does not loop and holds its final 90 degrees after one second. At half
    // weight that is 45.
    EXPECT_TRUE(Near(arm.LocalEuler(), {0, 45, 0}, 0.01f));
    EXPECT_TRUE(Near(arm.LocalPosition(), {2, 1, 0}));
    rig.SetEnabled(false);
    RunFrames();
    // The running clip has no rotation track, so nothing else would bring the arm back.
    EXPECT_EQ(arm.LocalRotation(), kNoRotation);
}

}  // namespace
}  // namespace kb
