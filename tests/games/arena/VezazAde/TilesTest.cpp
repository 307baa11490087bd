/*
 * Checks who owns a painted tile, and what stuns, pauses and footsteps do to a character in Paint
 * and Bank. Tiles are painted with Put, which sets a character down and runs two frames so that
 * the contact can register, while walking goes through the sticks. Ownership is held twice, in the
 * tile's owner and in the player's paintedTiles, and both have to agree after a tile changes
 * hands.
 */
#include "tests/games/arena/VezazAde/PaintAndBank.h"

namespace kb::VezazAde {
namespace {

using Painting = PaintAndBank;

// Looks for this very tile in the player's list; it does not consult the tile's own owner field,
// which the tests check separately.
bool Owns(const PlayerController& player, const Ref<Tile>& tile) {
    return std::find(player.paintedTiles.begin(), player.paintedTiles.end(), tile) != player.paintedTiles.end();
}

TEST_F(Painting, ATileIsTheLastToucherAloneAndFlashesWhiteOnItsWayToTheColour) {
    Start(2);
    const Ref<Tile> tile = Tiles().at(30);
    Put(0, Middle(*tile));
    EXPECT_EQ(tile->owner, Ref(Player(0)));
    EXPECT_TRUE(Owns(Player(0), tile));
    // The first player steps off before the second arrives, so the new contact belongs to the
    // second alone.
    Put(0, Where(0) + Vec3{0, 0, 6});
    Put(1, Middle(*tile));
    EXPECT_EQ(tile->owner, Ref(Player(1)));
    EXPECT_TRUE(Owns(Player(1), tile));
    EXPECT_FALSE(Owns(Player(0), tile));
    EXPECT_TRUE(tile->marks[1]->IsSwitchedOn());
    EXPECT_FALSE(tile->marks[0]->IsSwitchedOn());

    // The lowest channel is high only when all three are: pure red gives 0, white gives 1. The
    // peak is kept over four frames, because the flash may fall on any of them.
    float whitest = 0;
    for (int frame = 0; frame < 4; ++frame) {
        const Color seen = tile->mat->color;
        whitest = std::max(whitest, std::min({seen.r, seen.g, seen.b}));
        RunFrames();
    }
    EXPECT_GT(whitest, 0.95f);
    RunFor(Tile::kTintTime);
    EXPECT_EQ(tile->mat->color, Player(1).colors.top);
}

TEST_F(Painting, TouchingOnesOwnTileMovesItToTheEndOfTheList) {
    Start(2);
    const std::vector<Ref<Tile>> tiles = Tiles();
    Put(0, Middle(*tiles.at(40)));
    Put(0, Middle(*tiles.at(42)));
    // After 40, 42, 40 the list must hold 40 once, behind 42.
    Put(0, Middle(*tiles.at(40)));
    const std::vector<Ref<Tile>>& painted = Player(0).paintedTiles;
    EXPECT_EQ(std::count(painted.begin(), painted.end(), tiles.at(40)), 1);
    EXPECT_EQ(painted.back(), tiles.at(40));
}

TEST_F(Painting, AStunLastsFiveSecondsFromTheFirstHitAndHoldsTheStick) {
    Start(2);
    PlayerPhysicsController& body = *Player(0).pPhysics;
    const Vec3 at = Where(0);
    body.GetHitAndStun(at + kRight);
    EXPECT_TRUE(Player(0).IsStatusEqualsTo(PlayerStatus::Stun));
    EXPECT_TRUE(Player(0).anim->GetBool("isDead"));
    EXPECT_TRUE(body.stunFX->IsEmitting());
    // The stick stays pushed from here on, so standing still proves the stun holds it, and the
    // walk at the end needs no new input.
    fingers().Steer(0, {1, 0});
    RunFor(2);
    body.GetHitAndStun(at + kRight);  // Again, while down.
    EXPECT_LT(Length(Where(0) - at), 0.01f);
    // Timed from the first hit: the effect is over by 2.6 seconds, the stun still holds at 4.8 and
    // has ended by 5.1. Had the second hit at 2 seconds restarted it, it would last until 7.
    RunFor(0.6f);
    EXPECT_FALSE(body.stunFX->IsEmitting());
    RunFor(2.2f);
    EXPECT_TRUE(Player(0).IsStatusEqualsTo(PlayerStatus::Stun));
    RunFor(0.3f);
    EXPECT_TRUE(Player(0).IsStatusEqualsTo(PlayerStatus::Play));
    EXPECT_FALSE(Player(0).anim->GetBool("isDead"));
    RunFor(0.5f);
    EXPECT_GT(Where(0).x, at.x + 2);
}

TEST_F(Painting, OnlyARivalsRockStuns) {
    Start(2);
    const Ref<Rock> own = Throw(0, Where(0));
    // A Ref turns false once its object is destroyed: the thrower's own rock survives the contact,
    // the rival's is used up by it.
    RunFrames(3);
    EXPECT_TRUE(own);
    EXPECT_TRUE(Player(0).IsStatusEqualsTo(PlayerStatus::Play));

    const Ref<Rock> rivals = Throw(1, Where(0));
    RunFrames(3);
    EXPECT_FALSE(rivals);
    EXPECT_TRUE(Player(0).IsStatusEqualsTo(PlayerStatus::Stun));
    EXPECT_EQ(TimesHeard("gasExplode"), 1);
    EXPECT_EQ(TimesHeard("snowHit"), 1);
}

TEST_F(Painting, WhilePausedTheSticksMoveNothingButATouchStillPaints) {
    Start(2);
    PressBack();
    ASSERT_EQ(Status(), "Pause");
    const Vec3 at = Where(1);
    fingers().Steer(1, {-1, 0});
    RunFor(1);
    EXPECT_LT(Length(Where(1) - at), 0.01f);
    const Ref<Tile> tile = Tiles().at(40);
    // Put moves the character without the stick, so the contact comes about even in the pause.
    Put(0, Middle(*tile));
    EXPECT_EQ(tile->owner, Ref(Player(0)));
}

TEST_F(Painting, StepsComeWhileWalkingAndStopWithIt) {
    Start(2);
    fingers().Steer(0, {0, 1});
    RunFor(3);
    // Counts by prefix, so different step clips of the first player add up. With ten chances about
    // 8 are heard on average, which leaves wide room above the lower bound of 4.
    const auto steps = [this] {
        int count = 0;
        for (const auto& sound : Sounds()) count += sound.clip.starts_with("stepP1");
        return count;
    };
    // Ten chances, each one in five silent.
    EXPECT_GE(steps(), 4);
    EXPECT_LE(steps(), 10);
    fingers().Lift(0);
    // Lets the walk end before the sounds are cleared, so that a last step does not count against
    // the silence.
    RunFor(0.2f);
    TakeSounds();
    RunFor(2);
    EXPECT_EQ(steps(), 0);
    EXPECT_FALSE(Player(0).pMovement->footsteps->isActive);
}

}  // namespace
}  // namespace kb::VezazAde
