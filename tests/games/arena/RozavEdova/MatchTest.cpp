/*
 * Follows a match from the countdown to the return to the menu and checks its rules as a whole:
 * which seats take part, who wins, what the pause and the end hold still, and where the camera
 * comes to rest. Endings are not played out: EndWith writes the scores and leaves the last point
 * to SetScore, so the decision is the manager's own. The two tests of standing still share a pair
 * of helpers in a fixed order: WalkAndWander first gets players and chicks moving, then
 * ExpectEverybodyToStandStillForAWhile demands that nothing moves. Without the first, the second
 * would pass on characters that had never walked.
 */
#include <tuple>

#include "core/GameSettings.h"
#include "engine/base/EnumName.h"
#include "engine/render/Camera.h"
#include "tests/games/arena/RozavEdova/CoopScoop.h"

namespace kb::RozavEdova {
namespace {

class CoopScoopMatch : public CoopScoop {
protected:
    // Gives each seat its score, the last point by the rule itself.
    static void EndWith(const std::vector<int>& scores, int lastScorer) {
        // With {8, 7} and seat 0 last, the scores become 7 and 7 with one chick left; SetScore
        // then makes it 8 to 7 and, with the last chick gone, ends the match. The last scorer
        // therefore needs a score of at least 1, or it would start from -1.
        for (int seat = 0; seat < std::ssize(scores); ++seat) Player(seat).score = scores[seat];
        --Player(lastScorer).score;
        Manager().chickCount = 1;
        Manager().SetScore(Manager().Players[lastScorer]);
    }

    static bool LabelShown(int seat) { return Player(seat).scoreText->object().Parent()->IsActive(); }

    // Chicks 0 to 2 wander. The pause test takes chick 3 for the one that would flee, so a higher
    // number here would make the two overlap.
    static constexpr int kWanderers = 3;

    // Two players walk and keep their thumbs on the sticks; the first three chicks wander.
    void WalkAndWander() {
        // The sticks stay held after this call, so the players would go on walking through a pause
        // or an end if nothing stopped them.
        fingers().Steer(1, {1, 0});
        fingers().Steer(2, {-1, 0});
        for (int which = 0; which < kWanderers; ++which) {
            // The three stand at x -4 and z -3, 0 and 3. PutChick calms the chick first, so
            // lastAnim has to be set after it; the long counter that Calm leaves keeps the chick
            // from choosing something else meanwhile.
            Chicken& chick = PutChick({-4, 0, -3.0f + 3 * which}, which);
            // Raises the walk flag and lowers the others in one pass, so no earlier animation
            // competes with it.
            for (const std::string& flag : ChickAnims::anims) chick.anim->SetBool(flag, flag == ChickAnims::walk);
            chick.lastAnim = 0;
            chick.direction = kRight;
            chick.moveSpeed = chick.walkSpeed;
        }
        RunFor(0.5f);
        // Makes sure that both kinds are really under way before stillness is asked of them.
        ASSERT_EQ(Player(1).anim->CurrentState().name, "Walking");
        ASSERT_EQ(Chicks()[0]->anim->CurrentState().name, "Walk");
    }

    // For three seconds every character idles where it stands, without a step or dust, and every chick pecks where
    // it is, without dust.
    void ExpectEverybodyToStandStillForAWhile() {
        // Steps heard before this moment must not count against the silence.
        TakeSounds();
        PerSeat<Vec3> standing;
        for (int seat = 0; seat < kSeatCount; ++seat) standing[seat] = PositionOf(seat);
        // The list is taken once and kept, so that each chick is compared with its own earlier
        // position by the same index.
        const std::vector<Ref<Chicken>> chicks = Chicks();
        std::vector<Vec3> sitting;
        for (const Ref<Chicken>& chick : chicks) sitting.push_back(chick->transform().Position());
        RunFor(3);
        for (int seat = 0; seat < kSeatCount; ++seat) {
            SCOPED_TRACE(testing::Message() << "seat " << seat + 1);
            EXPECT_EQ(Player(seat).anim->CurrentState().name, "Idle");
            // Exact equality, with no tolerance: a drift of a single frame would fail.
            EXPECT_EQ(PositionOf(seat), standing[seat]);
            EXPECT_EQ(TimesHeard(EnumName(Player(seat).stepClip)), 0);
            EXPECT_FALSE(Physics(seat).FootDustPFX->IsSwitchedOn());
        }
        for (std::size_t which = 0; which < chicks.size(); ++which) {
            SCOPED_TRACE(testing::Message() << "chick " << which);
            EXPECT_EQ(chicks[which]->anim->CurrentState().name, "Peck");
            EXPECT_EQ(chicks[which]->transform().Position(), sitting[which]);
            EXPECT_FALSE(chicks[which]->pfx->IsEmitting());
        }
    }
};

TEST_F(CoopScoopMatch, ACountdownOpensTheMatchAndTheBackKeyCannotPauseIt) {
    Launch(8, 3);
    ASSERT_TRUE(RunUntil([] { return ShowsText("READY"); }, 1));
    EXPECT_EQ(Status(), "CountDown");
    EXPECT_TRUE(Player(0).IsStatusEqualsTo(PlayerStatus::Start));
    EXPECT_TRUE(Player(0).pPhysics->body->isKinematic);
    EXPECT_FALSE(LabelShown(0));
    EXPECT_EQ(TimesHeard("tick"), 1);
    // Chicks run from a player near them even now; the others stand.
    Ref<Chicken> far;
    float farthest = 0;
    for (const Ref<Chicken>& chick : Chicks()) {
        // Looks for the chick whose nearest player is farthest away. A chick at 9, 4 and 7 from
        // the three players counts as 4, one at 6, 8 and 5 as 5, so the second is chosen.
        float nearest = 1e9f;
        for (int seat = 0; seat < 3; ++seat) {
            nearest = std::min(nearest, Length(Flat(chick->transform().Position() - PositionOf(seat))));
        }
        if (nearest > farthest) std::tie(far, farthest) = std::pair(chick, nearest);
    }
    const Vec3 chick = far->transform().Position();
    PressBack();
    EXPECT_EQ(Status(), "CountDown");
    ASSERT_TRUE(RunUntil([] { return ShowsText("GO"); }, 1));
    EXPECT_EQ(TimesHeard("tick2"), 1);
    // The chosen chick has not stirred between READY and GO.
    EXPECT_EQ(far->transform().Position(), chick);
    RunUntilPlay();
    EXPECT_EQ(TimesHeard("fight"), 1);
    EXPECT_EQ(TimesHeard("start"), 0);
    EXPECT_EQ(Chicks().size(), 15u);
    EXPECT_EQ(Manager().chickCount, 15);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(Player(seat).object().IsActive(), seat < 3);
        EXPECT_EQ(Player(seat).pMovement->Joystick->object().IsActive(), seat < 3);
        EXPECT_EQ(LabelShown(seat), seat < 3);
        EXPECT_EQ(Level().coops[seat]->IsActive(), seat < 3);
        // The empty fourth seat is turned to Play as well, so the status alone does not tell who
        // takes part; the active object does.
        EXPECT_TRUE(Player(seat).IsStatusEqualsTo(PlayerStatus::Play));
    }
    // The same key that did nothing in the countdown pauses now.
    PressBack();
    EXPECT_EQ(Status(), "Pause");
}

// One finished match. The number of scores is also the number of players, and lastScorer is a seat
// from 0, unlike the winners.
struct Ending {
    std::vector<int> scores;
    int lastScorer;
    std::vector<int> winners;  // From 1; empty for a draw.
};

TEST_F(CoopScoopMatch, TheFullestCoopWinsAndATieOnTopIsADraw) {
    // The cases keep the rule apart from its lookalikes: in {4, 4, 2} the last point goes to a
    // seat that is not on top and the tie above it still draws, in {6, 2, 2} a tie below the top
    // does not matter, and in {4, 3, 2, 6} the winner is not the one who scored last.
    for (const Ending& match : {Ending{{8, 7}, 0, {1}}, Ending{{5, 5, 5}, 2, {}}, Ending{{4, 4, 2}, 2, {}},
                                Ending{{6, 2, 2}, 1, {1}}, Ending{{4, 3, 2, 6}, 0, {4}}, Ending{{0, 3, 3, 0}, 1, {}}}) {
        SCOPED_TRACE(testing::Message() << match.scores.size() << " players, " << match.winners.size() << " winner");
        Start(static_cast<int>(match.scores.size()));
        EndWith(match.scores, match.lastScorer);
        EXPECT_EQ(Player(match.lastScorer).scoreText->text, std::to_string(match.scores[match.lastScorer]));
        ASSERT_TRUE(Winners().has_value());
        EXPECT_EQ(*Winners(), match.winners);
        EXPECT_EQ(Status(), "End");
        const bool draw = match.winners.empty();
        RunFor(1);
        EXPECT_EQ(ShowsText("DRAW"), draw);
        EXPECT_EQ(TimesHeard("draw"), draw ? 1 : 0);
        EXPECT_EQ(TimesHeard("victory"), draw ? 0 : 1);
        EXPECT_EQ(TimesHeard("pat") > 0, !draw);
        if (!draw) {
            // Winners count from 1, seats from 0.
            const int winner = match.winners[0] - 1;
            EXPECT_TRUE(Player(winner).IsStatusEqualsTo(PlayerStatus::Win));
            EXPECT_TRUE(Player(winner).ScoreAnimator().GetBool("scoreEfekt"));
            // Runs over all the seats, not just those in play: after {8, 7} the two empty ones
            // have Lose set too.
            for (int seat = 0; seat < kSeatCount; ++seat) {
                EXPECT_EQ(Player(seat).anim->GetBool("Lose"), seat != winner) << seat;
            }
        }
        // Another point after the decision changes nothing.
        Manager().SetScore(Manager().Players[0]);
        RunFor(0.5f);
        // The sum stays at 1, so the second SetScore has started neither sound again.
        EXPECT_EQ(TimesHeard("draw") + TimesHeard("victory"), 1);
        PressBack();
        EXPECT_EQ(Status(), "End");
        ASSERT_TRUE(RunUntilOver(4));
        EXPECT_TRUE(ShowsText("Coop Scoop"));
        if (!draw) {
            EXPECT_FALSE(Player(match.winners[0] - 1).ScoreAnimator().GetBool("scoreEfekt"));
        }
        // The next case launches a new match, which has to begin from the menu.
        ASSERT_TRUE(ReturnToMenu());
    }
}

TEST_F(CoopScoopMatch, OnceItIsOverEveryCharacterAndEveryChickStandsStillAndSilent) {
    Start(4);
    WalkAndWander();

    // A draw, because a winner would cheer and the check below wants everyone in Idle.
    EndWith({2, 2, 1, 0}, 1);
    // An empty list inside the optional means decided without a winner; an empty optional would
    // mean not decided at all.
    ASSERT_EQ(Winners(), std::optional<std::vector<int>>(std::vector<int>{}));
    // Half a second for the movements to settle, since the positions are compared exactly from
    // then on.
    RunFor(0.5f);
    ExpectEverybodyToStandStillForAWhile();
}

TEST_F(CoopScoopMatch, BehindThePausePanelNobodyWalksAndTheWalkersGoOnWhenItResumes) {
    Start(4);
    WalkAndWander();

    PressBack();
    ASSERT_EQ(Status(), "Pause");
    // One more that would flee from a player who stands beside it.
    PutChick(PositionOf(0) + Vec3{3.5f, 0, 0}, 3);
    ExpectEverybodyToStandStillForAWhile();

    // Entry 0 belongs to seat 1, hence the seat - 1 below.
    const Vec3 walkers[] = {PositionOf(1), PositionOf(2)};
    const std::vector<Ref<Chicken>> chicks = Chicks();
    std::vector<Vec3> wanderers;
    for (int which = 0; which < kWanderers; ++which) wanderers.push_back(chicks[which]->transform().Position());
    // Nothing is steered or set again after this, so what moves now has kept its heading through
    // the pause.
    PressBack();
    ASSERT_EQ(Status(), "Play");
    RunFor(0.5f);
    for (const int seat : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "seat " << seat + 1);
        EXPECT_EQ(Player(seat).anim->CurrentState().name, "Walking");
        EXPECT_GT(Length(PositionOf(seat) - walkers[seat - 1]), 1);
    }
    for (int which = 0; which < kWanderers; ++which) {
        SCOPED_TRACE(testing::Message() << "chick " << which);
        // A fence may have given it another heading and another gait meanwhile.
        EXPECT_NE(chicks[which]->anim->CurrentState().name, "Peck");
        EXPECT_GT(Length(chicks[which]->transform().Position() - wanderers[which]), 1);
    }
}

TEST_F(CoopScoopMatch, TheCameraComesDownBeforeTheWinner) {
    Start(4);
    EndWith({1, 2, 3, 4}, 3);
    RunFor(1);
    const Vec3 winner = PositionOf(3);
    const Camera& camera = *Camera::Main();
    const Vec3 at = camera.transform().Position();
    EXPECT_NEAR(at.y, GUIController::kWinnerCameraHeight, 0.5f);
    EXPECT_NEAR(Length(Flat(at - winner)), GUIController::kWinnerCameraBack, 0.5f);
    // Viewport coordinates run from 0 to 1 across the picture, so a point two units above the
    // winner's position has to keep a tenth of the picture free on each side.
    const Vec3 viewport = camera.WorldToViewport(winner + kUp * 2.0f);
    EXPECT_TRUE(viewport.x > 0.1f && viewport.x < 0.9f && viewport.y > 0.1f && viewport.y < 0.9f);
}

}  // namespace
}  // namespace kb::RozavEdova
