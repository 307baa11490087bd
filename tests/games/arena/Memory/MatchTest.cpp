/*
 * Plays matches of game 17 from the opening countdown to the end panel and checks who wins, what
 * is heard and when, what the camera shows and how the stick steers. The fixture decides a match
 * by where it stands the seats: once the pictures are set, it puts each seat on a tile with the
 * answer or on one without, and the dropping floor does the rest. Seats are indexed from 0 while
 * announced winners are numbered from 1, so Player(0) wins as 1.
 */
#include "core/GameSettings.h"
#include "tests/games/arena/Memory/VanishingFloor.h"

namespace kb::Memory {
namespace {

class MemoryMatch : public VanishingFloor {
protected:
    // Puts each seat on a tile that stays or on one that goes, and runs until the floor has dropped away.
    void StandAndWait(const std::vector<bool>& staying) {
        // The answer tiles can be told from the others only after the pictures are given out, so
        // this wait has to come before the seats are moved.
        RunUntilPicturesAreSet();
        for (int seat = 0; seat < std::ssize(staying); ++seat) {
            // Skipping 2 * seat keeps seats of the same kind apart: seat 0 takes the first
            // matching tile, seat 1 the third and seat 2 the fifth.
            StandOn(seat, TileThatHoldsAnswer(staying[seat], 2 * seat));
        }
        ASSERT_TRUE(RunUntil([] { return TilesShown() < 25; }, 9));
        // Two more frames let the falls register, since a caller checks the scream and the count
        // of the fallen straight afterwards.
        RunFrames(2);
    }
};

TEST_F(MemoryMatch, ACountdownOpensTheMatchAndTheBackKeyCannotPauseIt) {
    // Launch and not Start, which would run through the countdown to the first frame of play.
    Launch(17, 3);
    ASSERT_TRUE(RunUntil([] { return Status() == "CountDown"; }, 1));
    ASSERT_TRUE(RunUntil([] { return ShowsText("READY"); }, 1));
    PressBack();
    EXPECT_EQ(Status(), "CountDown");
    EXPECT_EQ(TimesHeard("start"), 1);
    ASSERT_TRUE(RunUntil([] { return ShowsText("GO"); }, 1));
    RunUntilPlay();
    EXPECT_EQ(TimesHeard("fight"), 1);
    EXPECT_TRUE(Level().isMemCountdownWorking);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        EXPECT_EQ(Player(seat).object().IsActive(), seat < 3) << seat;
        if (seat < 3) {
            EXPECT_TRUE(Player(seat).IsStatusEqualsTo(PlayerStatus::Play)) << seat;
        }
    }
}

TEST_F(MemoryMatch, ALoneFallLosesTheMatch) {
    Start(2);
    StandAndWait({true, false});
    EXPECT_EQ(TimesHeard("fall_scream"), 1);
    EXPECT_EQ(Manager().fellPlayerCount, 1);
    // The clock starts two frames after the tiles went. The fallen seat dies about 1.1 s later,
    // and the winner is announced about 0.1 s after that.
    const double fell = time::Now();
    ASSERT_TRUE(RunUntil([] { return Player(1).IsStatusEqualsTo(PlayerStatus::Die); }, 2));
    EXPECT_NEAR(time::Now() - fell, 1.1, 0.06);
    ASSERT_TRUE(RunUntil([this] { return Winners().has_value(); }, 1));
    EXPECT_NEAR(time::Now() - fell, 1.2, 0.06);
    EXPECT_EQ(*Winners(), std::vector<int>{1});
    EXPECT_EQ(Status(), "End");
    EXPECT_TRUE(Player(0).anim->GetBool("Win"));
    EXPECT_TRUE(Player(1).buttonsDead->IsActive());
    EXPECT_TRUE(Player(1).pMovement->Joystick->object().IsActive());
    EXPECT_LT(Player(1).transform().Position().y, -1);
    RunFor(0.3f);
    EXPECT_FALSE(Player(1).object().IsActive());
    EXPECT_EQ(TimesHeard("fall_scream"), 1);
    EXPECT_EQ(TimesHeard("eliminated"), 1);
    RunFor(0.5f);
    EXPECT_EQ(TimesHeard("victory"), 1);
    EXPECT_TRUE(Manager().ConfettiParent->Get<Animator>()->GetBool("winConfetti"));
    ASSERT_TRUE(RunUntilOver(5));
    EXPECT_TRUE(ShowsText("Vanishing Floor"));
}

struct Falls {
    // One entry for each seat, true for a tile that stays; its size is also the number of players.
    std::vector<bool> staying;
    std::vector<int> winners;  // Empty for a draw.
};

TEST_F(MemoryMatch, FallsTogetherAreADrawUnlessSomebodyStands) {
    for (const Falls& match : {Falls{{false, false}, {}}, Falls{{true, false, false}, {1}},
                               Falls{{false, true, false}, {2}}, Falls{{false, false, false}, {}}}) {
        SCOPED_TRACE(testing::Message() << match.staying.size() << " players, winners " << match.winners.size());
        Start(static_cast<int>(match.staying.size()));
        StandAndWait(match.staying);
        ASSERT_TRUE(RunUntil([this] { return Winners().has_value(); }, 3));
        // A draw is a value that holds an empty list, while an undecided match has no value at
        // all. With {false, true, false} only seat 1 stands, which gives {2}.
        EXPECT_EQ(*Winners(), match.winners);
        RunFor(1);
        const bool draw = match.winners.empty();
        EXPECT_EQ(TimesHeard("draw"), draw ? 2 : 0);
        EXPECT_EQ(TimesHeard("victory"), draw ? 0 : 1);
        EXPECT_EQ(Manager().ConfettiParent->Get<Animator>()->GetBool("winConfetti"), !draw);
        ASSERT_TRUE(RunUntilOver(5));
        ASSERT_TRUE(ReturnToMenu());
    }
}

TEST_F(MemoryMatch, TheWinnerIsInTheCameraForTheWholeCelebration) {
    for (const glm::ivec2& size : {glm::ivec2{1024, 768}, glm::ivec2{1280, 720}, glm::ivec2{1260, 540}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Resize(size);
        Start(2);
        RunUntilPicturesAreSet();
        // The far corner, the hardest to keep in view.
        Platform* far = nullptr;
        for (const Ref<Platform>& tile : Level().platforms) {
            if (tile->CheckMaterial(Level().answerMat) &&
                (!far || tile->transform().Position().z < far->transform().Position().z))
                far = tile.Get();
        }
        StandOn(0, *far);
        // The other seat goes down with the floor, which leaves the one on the far tile to win.
        StandOn(1, TileThatHoldsAnswer(false));
        ASSERT_TRUE(RunUntil([this] { return Winners().has_value(); }, 12));
        const Camera& camera = *Camera::Main();
        RunFor(0.3f);
        for (int frame = 0; frame < 100 && !IsOver(); ++frame) {
            for (const float height : {0.0f, 3.5f}) {
                const Vec3 viewport = camera.WorldToViewport(Player(0).transform().Position() + kUp * height);
                // Both points must keep 5% of the view clear of each edge. The test on z rules out
                // a point behind the camera, which could still project between 0 and 1.
                ASSERT_TRUE(viewport.z > 0 && viewport.x > 0.05f && viewport.x < 0.95f && viewport.y > 0.05f &&
                            viewport.y < 0.95f)
                    << "frame " << frame;
            }
            RunFrames();
        }
        ASSERT_TRUE(ReturnToMenu());
    }
}

TEST_F(MemoryMatch, TheStickIsReversedAndGathersSpeed) {
    Start(2);
    fingers().Steer(0, {0, 1});
    RunFor(0.1f);
    const Vec3 start = Player(0).transform().Position();
    RunFor(0.3f);
    // Pushed up, the stick must lower z; pushed right, further down, it must lower x.
    EXPECT_LT(Player(0).transform().Position().z, start.z - 0.05f);
    EXPECT_NEAR(Player(0).transform().Position().x, start.x, 0.05f);

    fingers().Lift(0);
    RunFor(0.1f);
    PlayerMovementController& movement = *Player(0).pMovement;
    EXPECT_FLOAT_EQ(movement.speed, movement.minSpeed);
    const Vec3 before = Player(0).transform().Position();
    fingers().Steer(0, {1, 0});
    // Stops at the first moving frame, before the speed has had time to build up from its minimum.
    ASSERT_TRUE(RunUntil([&] { return movement.IsMoving(); }, 0.5f));
    EXPECT_LT(movement.speed, 3);
    RunFor(2);
    EXPECT_FLOAT_EQ(movement.speed, movement.maxSpeed);
    EXPECT_LT(Player(0).transform().Position().x, before.x - 3);
}

}  // namespace
}  // namespace kb::Memory
