/*
 * Checks the cast of characters by running them in a scene: which act the animator picks from its
 * flags, how smoothly the clips move, when a punch lands and how many triangles a character costs.
 * The tests look at the outcome on the character's child objects and the animator's current state,
 * not at the clips' data.
 */
#include <algorithm>

#include "art/cast/Character.h"
#include "engine/anim/Animator.h"
#include "tests/support/SceneTest.h"

namespace kb::art {
namespace {

using CastTest = SceneTest;

// Counts the active face parts. A missing part would be a null dereference, so the character must
// have them all.
int FacesShown(const Object& character) {
    return std::count_if(kFaceParts.begin(), kFaceParts.end(),
                         [&](const char* face) { return character.FindChild(face)->IsActive(); });
}

// Flags stay set between steps, so each row builds on those before it. The punch outlasts its
// cleared flag at 0.6 seconds and gives way to walking by 1.0. Being knocked over comes later in
// the list and cuts a punch short after 0.1 seconds. Clearing "dead" returns to walking because
// "walk" is still set.
TEST_F(CastTest, TheLastActWhoseFlagIsSetPlaysAndAOneOffRunsToItsEnd) {
    const ControllerPtr controller = MakeController({{"Idle", clips::Idle()},
                                                     {"Walking", clips::Walk(), "walk"},
                                                     {"Punch", clips::Punch(), "punch", {}, true},
                                                     {"Dead", clips::KnockedOver(), "dead"}});
    Animator& animator = *AddCharacter(scene().Add("Player"), 0, {.controller = controller}).Get<Animator>();
    const struct {
        const char* flag;
        bool value;
        float seconds;
        const char* state;
    } steps[] = {{"walk", true, 0.1f, "Walking"}, {"punch", true, 0.5f, "Punch"},   {"punch", false, 0.1f, "Punch"},
                 {"walk", true, 0.4f, "Walking"}, {"punch", true, 0.1f, "Punch"},   {"dead", true, 0.1f, "Dead"},
                 {"punch", false, 2, "Dead"},     {"dead", false, 0.1f, "Walking"}, {"walk", false, 0.1f, "Idle"}};
    for (const auto& step : steps) {
        animator.SetBool(step.flag, step.value);
        RunFor(step.seconds);
        EXPECT_EQ(animator.CurrentState().name, step.state) << "after " << step.flag << " = " << step.value;
    }
}

TEST_F(CastTest, EveryClipShowsOneFaceAndMovesWithoutAJump) {
    using namespace clips;
    int index = 0;
    // Run needs its qualifier, because inside a test the name finds testing::Test::Run first.
    for (const ClipPtr& clip : {Idle(), Walk(), clips::Run(), Jump(), Fall(), Punch(), Hit(), KnockedOver(), Stunned(),
                                Throw(), Sit(), SitCheer(), SitPush(), Win(), Lose(), Wave()}) {
        // Clips carry no name here, so a failure shows the position in the list: 5 is Punch.
        SCOPED_TRACE(index++);
        Object& character = AddCharacter(scene().Add("Player"), 0, {.controller = MakeController({{"Clip", clip}})});
        // Quarter speed samples the clip more finely, so a jump stands out from ordinary fast
        // movement.
        character.Get<Animator>()->speed = 0.25f;
        const Object& crown = *character.FindChild(parts::kCrown);
        RunFrames(2);
        // Going on to 1.2 lengths takes in the seam where a looping clip starts over.
        for (Vec3 last = crown.Position(); character.Get<Animator>()->CurrentState().normalizedTime < 1.2f;) {
            RunFrames();
            ASSERT_EQ(FacesShown(character), 1);
            ASSERT_LT(Distance(last, crown.Position()), 0.15f);
            last = crown.Position();
        }
        character.Destroy();
    }
}

TEST_F(CastTest, ThePunchReachesFurthestWhenItsBlowLands) {
    Object& character =
        AddCharacter(scene().Add("Player"), 0, {.controller = MakeController({{"Hit", clips::Punch()}})});
    // The hand is still drawn back at 0.4 seconds and far forward at 0.51, so the blow lands about
    // half a second in.
    RunFor(0.4f);
    EXPECT_LT(character.FindChild(parts::kRightHand)->Position().z, 0);
    RunFor(0.11f);
    EXPECT_GT(character.FindChild(parts::kRightHand)->Position().z, 1.2f);
}

TEST_F(CastTest, CharactersStayWithinTheirTriangles) {
    for (int seat = 0; seat < 4; ++seat) {
        int triangles = 0;
        for (const auto& renderer : AddCharacter(scene().Add("Player"), seat).GetAllInChildren<MeshRenderer>()) {
            triangles += renderer->mesh->TriangleCount();
        }
        EXPECT_LT(triangles, 4000) << "seat " << seat;
    }
}

}  // namespace
}  // namespace kb::art
