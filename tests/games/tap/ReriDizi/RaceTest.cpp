/*
 * Checks a boat race from its first frame to the restart: who takes part, what pausing does to
 * sound, who wins and what follows the finish. The boats are not driven along the course. Tests
 * set one on the finish line and let the game notice it, then follow the explosions, confetti,
 * crowds and end panel by state and by the times of the sounds.
 */
#include "core/GameSettings.h"
#include "engine/anim/Animator.h"
#include "games/tap/ReriDizi/FanHolder.h"
#include "tests/games/tap/ReriDizi/BoatRace.h"

namespace kb::ReriDizi {
namespace {

using Race = BoatRace;

TEST_F(Race, StartsAtOnceWithTheChosenBoats) {
    for (const int players : {2, 3, 4}) {
        // Start would throw away the opening sounds, and they are what is checked here, so the
        // race is launched directly.
        Launch(6, players);
        EXPECT_EQ(Status(), "Play") << players;
        const std::vector<playtest::HeardSound> fight = Heard("fight");
        ASSERT_EQ(fight.size(), 1u) << players;
        EXPECT_NEAR(fight[0].volume, 0.2f * 0.5f, 1e-4f);
        for (int seat = 0; seat < kSeatCount; ++seat) {
            EXPECT_EQ(Boat(seat).object().IsActive(), seat < players) << players << " " << seat;
            EXPECT_EQ(Boat(seat).buttonParent->IsActive(), seat < players) << players << " " << seat;
        }
        // The tune comes in at its setting, without a fade.
        EXPECT_FLOAT_EQ(SoundController::Instance()->MusicSource->volume, GameSettings::Instance()->mainMusicVolume);
        ASSERT_TRUE(ReturnToMenu());
        // Emptying the sounds lets the next number of players expect exactly one opening clip
        // again.
        TakeSounds();
    }
}

TEST_F(Race, PausingStopsTheEnginesAndHalvesTheMusic) {
    Start(2);
    const Ref<AudioSource> music = SoundController::Instance()->MusicSource;
    const float setting = music->volume;
    PressBack();
    EXPECT_EQ(Status(), "Pause");
    EXPECT_FALSE(Boat(0).audio->IsEnabled());
    EXPECT_FLOAT_EQ(music->volume, setting / 2);
    EXPECT_EQ(Heard("start").size(), 1u);

    PressBack();
    EXPECT_EQ(Status(), "Play");
    EXPECT_TRUE(Boat(0).audio->IsEnabled());
    EXPECT_FLOAT_EQ(music->volume, setting);
    // Start already dropped the opening clip, so the one counted here comes from resuming.
    EXPECT_EQ(Heard("fight").size(), 1u);
}

TEST_F(Race, TheMenuButtonStaysThroughThePauseAndTheEnd) {
    Start(2);
    ExpectTheMenuButtonToStayToTheEnd([this] { PlaceOnLine(0); });
    EXPECT_TRUE(ShowsText("Boat Race"));
}

// Seats count from 0 here, while the reported winner counts from 1. The boats that lose go up in
// seat order, with the winner left out.
struct Finish {
    int players;
    int winner;
    std::vector<int> blownUp;  // In turn.
};

TEST_F(Race, TheFirstBoatOnTheLineWinsAndTheOthersGoUpInTurn) {
    for (const Finish& finish :
         {Finish{2, 1, {0}}, Finish{3, 2, {0, 1}}, Finish{4, 0, {1, 2, 3}}, Finish{4, 3, {0, 1, 2}}}) {
        SCOPED_TRACE(testing::Message() << finish.players << " players, seat " << finish.winner);
        Start(finish.players);
        PlaceOnLine(finish.winner);
        ASSERT_TRUE(RunUntil([this] { return Winners().has_value(); }, 1));
        EXPECT_EQ(*Winners(), std::vector<int>{finish.winner + 1});
        EXPECT_EQ(Status(), "End");

        std::vector<int> blownUp;
        for (int frame = 0; frame < 30; ++frame) {
            for (int seat = 0; seat < kSeatCount; ++seat) {
                // Seats outside the race are inactive from the beginning, so they must not count
                // as blown up. Looking after every frame and adding a seat just once records the
                // order of the explosions.
                const bool gone = !Boat(seat).object().IsActive() && seat < finish.players;
                if (gone && std::find(blownUp.begin(), blownUp.end(), seat) == blownUp.end()) blownUp.push_back(seat);
            }
            RunFrames();
        }
        EXPECT_EQ(blownUp, finish.blownUp);

        ASSERT_TRUE(RunUntilOver(10));
        RunFrames(2);
        const std::vector<playtest::HeardSound> bangs = Heard("expolosion");
        ASSERT_EQ(bangs.size(), finish.blownUp.size());
        for (std::size_t bang = 1; bang < bangs.size(); ++bang) {
            // The gap is a quarter of a second, so three losers go up at about 0, 0.25 and 0.5
            // seconds. The confetti follows 2.3 seconds after the last one, about 2.8 after the
            // first.
            EXPECT_NEAR(bangs[bang].time - bangs[bang - 1].time, 0.25f, 0.04f);
        }
        const std::vector<playtest::HeardSound> confetti = Heard("confetti_shot");
        ASSERT_EQ(confetti.size(), 1u);
        EXPECT_NEAR(confetti[0].time - bangs.back().time, 2.3f, 0.04f);
        EXPECT_EQ(TimesHeard("cheer"), 1);
        for (const Ref<FanHolder>& fans : scene().FindAll<FanHolder>()) {
            // A stand belongs to the boat that shares its name, so one crowd cheers and the others
            // have lost.
            const bool cheers = fans->name == Boat(finish.winner).name;
            const std::vector<Ref<Animator>> crowd = fans->object().GetAllInChildren<Animator>();
            EXPECT_FALSE(crowd.empty());
            for (const Ref<Animator>& fan : crowd) {
                EXPECT_EQ(fan->GetBool("Won"), cheers) << fans->name;
                EXPECT_EQ(fan->GetBool("Lost"), !cheers) << fans->name;
            }
        }

        EXPECT_TRUE(ShowsText("Boat Race"));
        EXPECT_FALSE(ShowsButton("Continue"));
        EXPECT_TRUE(SoundController::Instance()->sourceFXLoop->IsPlaying());
        EXPECT_FALSE(Boat(finish.winner).audio->IsEnabled());
        EXPECT_EQ(X(finish.winner), kStartX);  // Back at the start, behind the panel.
        ASSERT_TRUE(ReturnToMenu());
    }
}

TEST_F(Race, IsDecidedOnceWhenTwoBoatsReachTheLineTogether) {
    Start(3);
    PlaceOnLine(0);
    // Both boats are on the line before another frame runs, so neither comes first by time. Both
    // end with the status Win, yet one winner is reported and one cheer is heard.
    PlaceOnLine(2);
    RunFor(1);
    ASSERT_TRUE(Winners().has_value());
    EXPECT_EQ(Winners()->size(), 1u);
    EXPECT_EQ(TimesHeard("cheer"), 1);
    EXPECT_TRUE(Boat(0).IsStatusEqualsTo(PlayerStatus::Win));
    EXPECT_TRUE(Boat(2).IsStatusEqualsTo(PlayerStatus::Win));
}

TEST_F(Race, RestartingRacesAfresh) {
    Start(2);
    PlaceOnLine(0);
    ASSERT_TRUE(RunUntilOver(10));
    const int loads = SceneLoads();
    Tap("Restart");
    RunUntilPlay();
    // Exactly one more load shows that the restart brings the scene up anew, and does so just
    // once.
    EXPECT_EQ(SceneLoads(), loads + 1);
    EXPECT_FALSE(Winners().has_value());
    EXPECT_EQ(X(0), kStartX);
}

}  // namespace
}  // namespace kb::ReriDizi
