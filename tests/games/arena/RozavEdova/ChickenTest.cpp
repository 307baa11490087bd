/*
 * Checks how chicks choose their animations and where they wander. The first test drives one chick
 * by hand through 40 picks, comparing each with the one before; the second lets the whole flock
 * run freely and samples its positions once a second.
 */
#include "tests/games/arena/RozavEdova/CoopScoop.h"

namespace kb::RozavEdova {
namespace {

class CoopScoopChicken : public CoopScoop {
protected:
    // Gives the index of the animation whose flag is set, or -1 if none is; two flags at once fail
    // the test.
    static int PlayingAnim(const Chicken& chick) {
        int playing = -1;
        for (int i = 0; i < std::ssize(ChickAnims::anims); ++i) {
            if (chick.anim->GetBool(ChickAnims::anims[i])) {
                EXPECT_EQ(playing, -1) << "two animations at once";
                playing = i;
            }
        }
        return playing;
    }
};

TEST_F(CoopScoopChicken, NoPickRepeatsTheAnimationAndEachSetsItsSpeed) {
    Start(2);
    Chicken& chick = *Chicks().front();
    // As it is spawned: nothing set, and Run taken for what plays.
    for (const std::string& anim : ChickAnims::anims) chick.anim->SetBool(anim, false);
    chick.lastAnim = 1;
    int previous = 1;
    for (int pick = 0; pick < 40; ++pick) {
        chick.ChickenMovement(kZero);
        const int playing = PlayingAnim(chick);
        ASSERT_NE(playing, previous) << pick;
        EXPECT_EQ(chick.lastAnim, playing);
        // Index 0 moves at walkSpeed and the others at twice that, except index 2, whose speed is
        // not checked.
        if (playing != 2) {
            EXPECT_FLOAT_EQ(chick.moveSpeed, playing == 0 ? chick.walkSpeed : 2 * chick.walkSpeed);
        }
        previous = playing;
    }
}

TEST_F(CoopScoopChicken, ChicksWanderButNeverLeaveTheirBorders) {
    Launch(8, 2);
    RunFor(1.5f);
    std::vector<Vec3> before;
    for (const Ref<Chicken>& chick : Chicks()) before.push_back(chick->transform().Position());
    const BorderPoints& yard = *Level().borders;
    for (int second = 0; second < 15; ++second) {
        RunFor(1);
        for (const Ref<Chicken>& chick : Chicks()) {
            const Vec3 at = chick->transform().Position();
            // Within a step of the inset borders.
            const float inset = chick->borderOffset - 0.4f;
            // With a borderOffset of 1, for example, the inset is 0.6, so x must stay between
            // LEFT.x + 0.6 and RIGHT.x - 0.6.
            ASSERT_TRUE(at.x >= yard.LEFT.x + inset && at.x <= yard.RIGHT.x - inset && at.z >= yard.BOTTOM.z + inset &&
                        at.z <= yard.TOP.z - inset)
                << at.x << ", " << at.z;
        }
    }
    int moved = 0;
    // Chicks that stood still would also stay within the borders, so at least 11 must end more
    // than 2 units from where they began.
    for (int i = 0; i < std::ssize(before); ++i) moved += Length(Chicks()[i]->transform().Position() - before[i]) > 2;
    EXPECT_GT(moved, 10);
}

}  // namespace
}  // namespace kb::RozavEdova
