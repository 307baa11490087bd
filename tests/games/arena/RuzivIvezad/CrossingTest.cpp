/*
 * Puts players in front of a car, at the bus or behind the pause panel and checks what becomes of
 * them and of the match: a knock-out and the return from it, the win, the departure of the bus and
 * the sound levels. Where traffic could interfere, Calm follows Start and empties the street; it
 * has to come before CarAt, since it releases every car it finds. Waits add up from one RunFor to
 * the next, so changing one shifts the moments checked after it.
 */
#include "core/GameSettings.h"
#include "tests/games/arena/RuzivIvezad/LastBusHome.h"

namespace kb::RuzivIvezad {
namespace {

using Crossing = LastBusHome;

TEST_F(Crossing, ACarKnocksAPlayerOutWhereItWasHitUntilItStartsAgain) {
    Start(2);
    Calm();
    const Vec3 start = Player(0).transform().Position();
    Player(0).transform().SetPosition({0, 0, -2.25f});
    // In the player's lane and 12 units away, which takes about a second at the speed of 12 that
    // CarAt gives.
    CarAt(-12, -2.25f);
    ASSERT_TRUE(RunUntil([] { return Player(0).IsStatusEqualsTo(PlayerStatus::Die); }, 3));
    RunFor(0.3f);
    const Vec3 hit = Player(0).transform().Position();
    // A knocked-out player hangs 1.5 above its starting height, still in the lane where it was
    // hit.
    EXPECT_NEAR(hit.y, start.y + 1.5f, 0.01f);
    EXPECT_NEAR(hit.z, -2.25f, 0.5f);
    EXPECT_TRUE(Body(0).body->isKinematic);

    // With the 0.3 above, 1.7 seconds after the hit: by then it is back at its start, movable
    // again.
    RunFor(1.4f);
    EXPECT_TRUE(Player(0).IsStatusEqualsTo(PlayerStatus::Play));
    EXPECT_NEAR(Length(Flat(Player(0).transform().Position() - start)), 0, 0.01f);
    EXPECT_FALSE(Body(0).body->isKinematic);
    EXPECT_EQ(Status(), "Play");
}

TEST_F(Crossing, TheFirstOnTheBusWinsAndTheEndPanelComesWhenTheBusHasGone) {
    Start(3);
    Calm();
    const Vec3 door = TheBus().transform().Position() - Vec3{0, 0, 3};
    Player(1).transform().SetPosition(door);
    // Both are put at the bus before a frame runs, so neither arrives first. The two checks on Win
    // together ask for exactly one winner without saying which.
    Player(2).transform().SetPosition(door + Vec3{2, 0, 0});
    RunFrames(2);
    EXPECT_EQ(Status(), "End");
    EXPECT_TRUE(Player(1).IsStatusEqualsTo(PlayerStatus::Win) || Player(2).IsStatusEqualsTo(PlayerStatus::Win));
    EXPECT_FALSE(Player(1).IsStatusEqualsTo(PlayerStatus::Win) && Player(2).IsStatusEqualsTo(PlayerStatus::Win));
    EXPECT_TRUE(Player(0).anim->GetBool("Lose"));
    // The two calls bracket the moment: not yet over after 4.5 seconds, over within the next half.
    EXPECT_FALSE(RunUntilOver(4.5f));
    ASSERT_TRUE(RunUntilOver(0.5f));
    ASSERT_TRUE(Winners());
    EXPECT_EQ(Winners()->size(), 1u);
    EXPECT_FLOAT_EQ(Effects(), 0);
}

TEST_F(Crossing, TheWinnerStandsToCheerAndWalksIntoTheBusWhileTheOtherStandsStill) {
    Start(2);
    Calm();
    const Vec3 door = TheBus().transform().Position() - Vec3{0, 0, 3};
    // Two units short of the door and steered towards it, so that this player arrives on foot.
    Player(0).transform().SetPosition(door - Vec3{0, 0, 2});
    Player(1).transform().SetPosition(door + Vec3{6, 0, -3});
    // Both keep their thumbs on the sticks.
    fingers().Steer(0, {0, 1});
    fingers().Steer(1, {1, 0});
    ASSERT_TRUE(RunUntil([] { return Manager().IsDecided(); }, 2));
    const auto stateOf = [](int seat) { return Player(seat).anim->CurrentState().name; };
    // From the decision on, the winner cheers at 0.5 seconds, stands idle at 3.3 and walks at 3.8.
    RunFor(0.5f);
    EXPECT_EQ(stateOf(0), "Win");
    EXPECT_EQ(stateOf(1), "Lose");
    const Vec3 loser = Player(1).transform().Position();
    RunFor(2.8f);
    EXPECT_EQ(stateOf(0), "Idle");
    RunFor(0.5f);
    EXPECT_EQ(stateOf(0), "Walking");
    // Compared exactly, although this stick has been held to the side all the while.
    EXPECT_EQ(Player(1).transform().Position(), loser);
}

TEST_F(Crossing, AKnockedOutPlayerOnTheBusDoesNotWin) {
    Start(2);
    Calm();
    // The status is set directly, with no car involved, and a second at the door must not count as
    // boarding.
    Player(0).SetStatusTo(PlayerStatus::Die);
    Player(0).transform().SetPosition(TheBus().transform().Position() - Vec3{0, 0, 3});
    RunFor(1);
    EXPECT_EQ(Status(), "Play");
    EXPECT_FALSE(Manager().IsDecided());
}

// A respawn that completes behind the pause panel, or after the win, leaves the match as it was.
TEST_F(Crossing, ARespawnNeitherResumesAPauseNorReopensAWin) {
    Start(2);
    Calm();
    Body(0).Respawn();
    PressBack();
    // Longer than a respawn takes, so it completes while the panel is up.
    RunFor(2);
    EXPECT_EQ(Status(), "Pause");
    EXPECT_FLOAT_EQ(Effects(), 0);
    PressBack();
    EXPECT_EQ(Status(), "Play");

    Player(1).transform().SetPosition(TheBus().transform().Position() - Vec3{0, 0, 3});
    // Long enough for the win and for the bus to leave; its position is noted only then, so any
    // later movement would come from the respawn.
    RunFor(6);
    const Vec3 gone = TheBus().transform().Position();
    Body(0).Respawn();
    RunFor(2);
    EXPECT_EQ(Status(), "End");
    EXPECT_NEAR(Length(TheBus().transform().Position() - gone), 0, 0.01f);
    // The respawn did complete for the player; only the match stayed ended.
    EXPECT_TRUE(Player(0).IsStatusEqualsTo(PlayerStatus::Play));
}

TEST_F(Crossing, PausingMutesTheEffectsAndLeavingRestoresThem) {
    // A value between silence and full volume, so that restoring has to bring back this very
    // setting.
    GameSettings::Instance()->mainGameVolume = 0.5f;
    Start(2);
    const float music = SoundController::Instance()->MusicSource->volume;
    PressBack();
    EXPECT_FLOAT_EQ(Effects(), 0);
    const auto pauseClipIsHeard = [] {
        for (const Ref<AudioSource>& source : SoundController::Instance()->sources) {
            if (source->IsPlaying() && source->clip.label == "start" && source->volume > 0) return true;
        }
        return false;
    };
    EXPECT_TRUE(pauseClipIsHeard());  // The street falls silent, not the pause's own clip.
    EXPECT_FLOAT_EQ(SoundController::Instance()->MusicSource->volume, music / 2);
    EXPECT_FALSE(SoundController::Instance()->bgSourceLoop->IsPlaying());
    PressBack();
    EXPECT_FLOAT_EQ(Effects(), 0.5f);
    EXPECT_TRUE(SoundController::Instance()->bgSourceLoop->IsPlaying());
    // Pauses once more, so that the match is left while the effects are muted.
    PressBack();
    RunFor(0.5f);
    ASSERT_TRUE(ReturnToMenu());
    EXPECT_FLOAT_EQ(Effects(), 0.5f);
}

}  // namespace
}  // namespace kb::RuzivIvezad
