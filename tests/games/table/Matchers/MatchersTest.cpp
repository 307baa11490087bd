/*
 * Runs matches of the toy-pairing game inside a test harness and checks what seats, toys, sounds
 * and the store hold afterwards. Start brings a match to the point where the seats' zones accept
 * toys. From there a toy reaches a zone in one of two ways: Carry puts it there directly, while
 * the finger tests send pointer events at the toy's place on the screen. Simulated time moves on
 * just when a test runs frames or seconds, so the waits between steps belong to the rules being
 * checked.
 */
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Store.h"
#include "engine/render/Camera.h"
#include "games/table/Matchers/GUIController.h"
#include "games/table/Matchers/GameManager.h"
#include "games/table/Matchers/Hatch.h"
#include "games/table/Matchers/InputController.h"
#include "games/table/Matchers/LevelManager.h"
#include "games/table/Matchers/Movable.h"
#include "games/table/Matchers/PlayerController.h"
#include "games/table/Matchers/PlayerPhysicsController.h"
#include "games/table/Matchers/TouchCont.h"
#include "tests/support/GameTest.h"

namespace kb::Matchers {
namespace {

class PairGrab : public GameTest {
protected:
    // Into play, with the heap settled and the drop zones taking toys.
    void Start(int players) {
        // The extra 0.3 seconds carry the match past the moment when the zones turn from solid to
        // trigger. Taking the sounds comes last, so that later counts leave out what was heard
        // while the match was starting.
        Launch(16, players);
        RunUntilPlay();
        RunFor(GameManager::kDropZoneWait + 0.3f);
        TakeSounds();
    }

    static GameManager& Manager() { return *GameManager::Instance(); }
    static PlayerController& Seat(int seat) { return *Manager().Players.at(seat); }
    static Object& Slot(const PlayerController& seat, int slot) { return seat.matchObjHoldersParent->Child(slot); }
    static Vec2 ScreenOf(Vec3 world) { return Vec2(Camera::Main()->WorldToScreen(world)); }

    // A free toy that a finger put on its middle would take up.
    static bool IsInReach(const Movable& toy) {
        if (!toy.IsStatusEqualsTo(MovableState::free)) return false;
        const Vec3 at = toy.transform().Position();
        // The ray passes through the toy's own middle as the camera sees it. If another toy lies
        // in front, that one is hit first and the comparison of the two objects fails, so a buried
        // toy is not in reach.
        const std::optional<Hit> hit = physics::Raycast(Camera::Main()->ScreenPointToRay(ScreenOf(at)));
        return hit && hit->collider && &hit->collider->object() == &toy.object();
    }

    // The list is a snapshot. Toys may be covered or moved afterwards, so tests use it soon after
    // the heap has settled.
    static std::vector<Ref<Movable>> ToysInReach() {
        std::vector<Ref<Movable>> toys;
        for (const Ref<Movable>& toy : scenes::Active().FindAll<Movable>()) {
            if (IsInReach(*toy)) toys.push_back(toy);
        }
        return toys;
    }

    // Two toys of one kind, or of two kinds.
    static std::pair<Ref<Movable>, Ref<Movable>> TwoToys(bool sameKind) {
        const std::vector<Ref<Movable>> toys = scenes::Active().FindAll<Movable>();
        for (const Ref<Movable>& a : toys) {
            for (const Ref<Movable>& b : toys) {
                // Without the first condition a toy would pair with itself at once when one kind
                // is asked for. If no pair fits, the result is two empty refs.
                if (a != b && (a->itemID == b->itemID) == sameKind) return {a, b};
            }
        }
        return {};
    }

    // As a carried toy does, straight into the seat's zone.
    void Carry(Movable& toy, PlayerController& seat) {
        // No pointer event is sent, so the toy counts as dragging without a finger on it. The two
        // frames give the physics and the zone time to notice it before the caller checks
        // anything.
        toy.SetStatusTo(MovableState::dragging);
        toy.transform().SetPosition(seat.matchPosition->Position() + Vec3{0, 6.5f, 0});
        RunFrames(2);
    }
};

TEST_F(PairGrab, TwoSitFacingAcrossTheMiddleAndMoreAtTheCorners) {
    const struct {
        int players;
        bool atCorners;
    } cases[] = {{2, false}, {3, true}, {4, true}};
    for (const auto& [players, atCorners] : cases) {
        Start(players);
        for (int seat = 0; seat < 4; ++seat) {
            EXPECT_EQ(Seat(seat).object().IsActive(), seat < players) << players << " players, seat " << seat;
            EXPECT_EQ(Seat(seat).buttonParent->IsActive(), seat < players);
            if (seat >= players) continue;
            // Comparing two booleans checks both directions: with two players z has to be exactly
            // 0, with three or four it must not be 0.
            EXPECT_EQ(Seat(seat).transform().Position().z == 0, !atCorners) << players << " players, seat " << seat;
            EXPECT_EQ(Seat(seat).score, 0);
        }
        // A new match has to begin with the end key at 0; the test of the sixth pair expects it to
        // be 1 once someone has won.
        EXPECT_EQ(store::GetInt(kMatchGameEndKey), 0);
    }
}

TEST_F(PairGrab, TheHeapLandsInTheMiddleOfTheTableWhicheverWayItIsTurned) {
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
        // The seed has to be set before the launch, because the heap is made while the match
        // starts. Fixed seeds make each arrangement repeatable.
        random::Seed(seed);
        Start(4);
        const Ref<Object> pile = scene().FindByName(kPileName);
        ASSERT_TRUE(pile);
        // The pile may lie on either side of the middle, so its distance is compared without the
        // sign.
        EXPECT_NEAR(std::abs(pile->Position().x), LevelManager::kPileX, 1e-3f);
        Vec3 middle = kZero;
        const std::vector<Ref<Movable>> toys = scene().FindAll<Movable>();
        // Adding each position already divided by the count gives the mean, here the middle of the
        // whole heap.
        for (const Ref<Movable>& toy : toys) middle += toy->transform().Position() / float(toys.size());
        EXPECT_LT(Length(Flat(middle)), 2.5f) << "seed " << seed;
        // An empty heap would leave the mean at zero and pass the distance check above, so the
        // number of toys has to be checked as well.
        EXPECT_GE(toys.size(), 48u);
    }
}

TEST_F(PairGrab, ForTheFirstTwoSecondsTheDropZonesAreSolid) {
    // Start would already wait until the zones are open, so this test launches by itself. The
    // checks fall at the start of play, 0.3 seconds before the change and, after another 0.5, 0.2
    // seconds past it.
    Launch(16, 2);
    RunUntilPlay();
    EXPECT_FALSE(Seat(0).pPhysics->collider->isTrigger);
    RunFor(GameManager::kDropZoneWait - 0.3f);
    EXPECT_FALSE(Seat(1).pPhysics->collider->isTrigger);
    RunFor(0.5f);
    EXPECT_TRUE(Seat(0).pPhysics->collider->isTrigger);
    EXPECT_TRUE(Seat(1).pPhysics->collider->isTrigger);
}

TEST_F(PairGrab, APairScoresOnePointAndDropsThroughTheHatch) {
    Start(2);
    auto [a, b] = TwoToys(true);
    Carry(*a, Seat(0));
    EXPECT_TRUE(a->IsStatusEqualsTo(MovableState::placed));
    EXPECT_EQ(a->object().Parent(), Ref<Object>(Slot(Seat(0), 0)));
    EXPECT_TRUE(a->object().Get<TouchCont>()->deydi);
    EXPECT_TRUE(Seat(0).EslesmeEfekt->IsActive()) << "looking for its twin";
    Carry(*b, Seat(0));
    // Slots fill in order: the first toy became a child of slot 0, and the second goes to slot 1
    // while the pair is still being judged.
    EXPECT_EQ(b->object().Parent(), Ref<Object>(Slot(Seat(0), 1)));

    RunFor(0.8f);
    EXPECT_EQ(Seat(0).score, 1);
    EXPECT_EQ(TimesHeard("match"), 1);
    EXPECT_EQ(TimesHeard("hacth_pull"), 2) << "open and shut";
    RunFor(0.6f);
    // Neither ref was reassigned, so a false ref means that the toy itself has been destroyed, not
    // merely hidden or moved away.
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_FALSE(Seat(0).EslesmeEfekt->IsActive());
    EXPECT_EQ(Seat(1).score, 0);
}

TEST_F(PairGrab, TwoKindsThrowTheSecondBackAndKeepTheFirst) {
    Start(2);
    auto [a, b] = TwoToys(false);
    Carry(*a, Seat(1));
    Carry(*b, Seat(1));
    RunFor(0.3f);
    EXPECT_EQ(TimesHeard("unmatch"), 1);
    EXPECT_TRUE(b->IsStatusEqualsTo(MovableState::free));
    EXPECT_FALSE(b->object().Parent());
    EXPECT_TRUE(a->IsStatusEqualsTo(MovableState::placed));
    RunFor(1.5f);
    // Absolute values make the check the same for either side of the table: along x the toy has to
    // end more than 4 units nearer to the middle than the seat is.
    EXPECT_LT(std::abs(b->transform().Position().x), std::abs(Seat(1).transform().Position().x) - 4)
        << "back towards the middle";
    EXPECT_EQ(Seat(1).score, 0);
}

TEST_F(PairGrab, AToyCarriedIntoAFullSeatWaitsInTheZoneUntilASlotFrees) {
    Start(2);
    auto [a, b] = TwoToys(false);
    Carry(*a, Seat(0));
    Carry(*b, Seat(0));
    Ref<Movable> c;
    for (const Ref<Movable>& toy : scene().FindAll<Movable>()) {
        // The third toy is of the first one's kind but is not that toy. It cannot be the second
        // toy either, since that one is of another kind.
        if (toy != a && toy->itemID == a->itemID) c = toy;
    }
    Carry(*c, Seat(0));
    // Both slots are taken, so the toy stays in the dragging state although it already touches the
    // zone. Once the mismatched second toy is thrown out, it takes the empty slot without being
    // moved again.
    EXPECT_TRUE(c->IsStatusEqualsTo(MovableState::dragging));
    EXPECT_TRUE(c->object().Get<TouchCont>()->deydi);
    RunFor(0.25f);
    EXPECT_TRUE(c->IsStatusEqualsTo(MovableState::placed)) << "into the slot that the throw left";
    RunFor(1);
    EXPECT_EQ(Seat(0).score, 1) << "the twin of the first";
}

TEST_F(PairGrab, TheSixthPairWinsOnceAndEverythingLeftIsDrawnAway) {
    Start(3);
    PlayerController& winner = Seat(2);
    // Five points are set by hand, so that one real pair brings the sixth and the win goes through
    // the normal scoring path.
    winner.score = 5;
    auto [a, b] = TwoToys(true);
    Carry(*a, winner);
    Carry(*b, winner);
    RunFor(0.8f);
    ASSERT_TRUE(Winners());
    // Winners are reported by player number, counted from 1, so the seat with index 2 appears as
    // 3.
    EXPECT_EQ(*Winners(), std::vector<int>{3});
    EXPECT_EQ(Status(), "End");
    EXPECT_EQ(store::GetInt(kMatchGameEndKey), 1);
    EXPECT_TRUE(winner.hatch->SiyahKesik == nullptr);

    // A point after the end does not count.
    Seat(0).SetScore();
    EXPECT_EQ(Seat(0).score, 0);
    // Pressing back during play could pause the match; after the end it must leave the status
    // alone.
    PressBack();
    RunFrames(2);
    EXPECT_EQ(Status(), "End");

    RunFor(3.5f);
    EXPECT_TRUE(scene().FindAll<Movable>().empty());
    EXPECT_TRUE(RunUntil([] { return ShowsButton("RestartButton"); }, 3));
    EXPECT_TRUE(winner.hatch->SiyahKesik2->IsActive());
}

TEST_F(PairGrab, AFingerCarriesItsToyAboveTheTableAndTheRimSendsItBack) {
    Start(2);
    const Ref<Movable> toy = ToysInReach().front();
    input::PointerDown(1, ScreenOf(toy->transform().Position()));
    RunFrames(2);
    EXPECT_TRUE(toy->IsStatusEqualsTo(MovableState::dragging));
    EXPECT_EQ(TimesHeard("grab"), 1);
    // The finger points at table level, height 0. The toy has to hang over the same x and z but at
    // the carry height, so the check takes the height from TouchCont.
    input::PointerMove(1, ScreenOf({-11, 0, 13}));
    RunFrames(2);
    EXPECT_TRUE(Near(toy->transform().Position(), {-11, TouchCont::kCarryHeight, 13}, 0.05f));
    input::PointerUp(1);
    RunFrames(2);
    EXPECT_TRUE(toy->IsStatusEqualsTo(MovableState::free));
    EXPECT_EQ(TimesHeard("drop"), 1);
    RunFor(1.5f);
    // The toy was let go about 17 units from the middle, the length of (-11, 13), and has to come
    // within 5. Flat leaves the height out, which is why the next line checks that separately.
    EXPECT_LT(Length(Flat(toy->transform().Position())), 5) << "drawn back from the rim towards the middle";
    EXPECT_LT(toy->transform().Position().y, 7);
}

// Each finger keeps its own toy, whichever of them lifts or is cancelled first.
TEST_F(PairGrab, OneFingerLettingGoLeavesAnotherFingersToyWhereItIs) {
    Start(4);
    const std::vector<Ref<Movable>> toys = ToysInReach();
    ASSERT_GE(toys.size(), 3u);
    const Ref<Movable> first = toys[0], second = toys[1], third = toys[2];
    input::PointerDown(1, ScreenOf(first->transform().Position()));
    input::PointerDown(2, ScreenOf(second->transform().Position()));
    RunFrames(2);
    input::PointerMove(1, ScreenOf({-8, 0, 12}));
    input::PointerMove(2, ScreenOf({8, 0, 12}));
    RunFrames(2);
    input::PointerUp(1);
    RunFrames(2);
    EXPECT_TRUE(first->IsStatusEqualsTo(MovableState::free));
    EXPECT_TRUE(second->IsStatusEqualsTo(MovableState::dragging));

    // Finger 1 has just lifted when finger 3 comes down. Finger 2 has to go on steering its own
    // toy, so a place that becomes free must not shift or swap the touches still held.
    input::PointerDown(3, ScreenOf(third->transform().Position()));
    input::PointerMove(2, ScreenOf({6, 0, -12}));
    RunFrames(2);
    EXPECT_TRUE(Near(second->transform().Position(), {6, TouchCont::kCarryHeight, -12}, 0.05f));
    EXPECT_TRUE(third->IsStatusEqualsTo(MovableState::dragging));

    input::PointerCancel(2);
    RunFrames(2);
    EXPECT_TRUE(second->IsStatusEqualsTo(MovableState::free)) << "a cancelled finger lets go";
    EXPECT_TRUE(third->IsStatusEqualsTo(MovableState::dragging));
    input::PointerUp(3);
    RunFrames(2);
    const InputController& touches = *scene().Find<InputController>();
    // One touch ended by cancelling and two by lifting; neither way may leave an entry behind.
    EXPECT_TRUE(touches.touchInfo.empty());
}

TEST_F(PairGrab, FiveFingersHoldToysAtOnceAndASixthTakesNothing) {
    Start(4);
    const std::vector<Ref<Movable>> toys = ToysInReach();
    ASSERT_GE(toys.size(), 6u);
    for (int finger = 0; finger < 6; ++finger) {
        input::PointerDown(finger + 1, ScreenOf(toys[finger]->transform().Position()));
        // A frame after each press makes the fingers count in order, so the sixth is the one that
        // finds no place.
        RunFrames(1);
    }
    RunFrames(1);
    int dragging = 0;
    // Each comparison adds 1 or 0, so the sum is the number of toys held.
    for (int finger = 0; finger < 6; ++finger) dragging += toys[finger]->IsStatusEqualsTo(MovableState::dragging);
    EXPECT_EQ(dragging, InputController::kTouchSlots);
    EXPECT_TRUE(toys[5]->IsStatusEqualsTo(MovableState::free));
    for (int finger = 0; finger < 6; ++finger) input::PointerUp(finger + 1);
    RunFrames(2);
}

TEST_F(PairGrab, AFingerWhoseToyHasGoneCanTakeAnother) {
    Start(2);
    const std::vector<Ref<Movable>> toys = ToysInReach();
    const Ref<Movable> first = toys[0], second = toys[1];
    input::PointerDown(1, ScreenOf(first->transform().Position()));
    RunFrames(2);
    // The toy disappears while the finger is still down. The same finger then moves on without
    // lifting, so the move alone has to be enough to pick up the second toy.
    first->object().Destroy();
    RunFrames(2);
    input::PointerMove(1, ScreenOf(second->transform().Position()));
    RunFrames(2);
    EXPECT_TRUE(second->IsStatusEqualsTo(MovableState::dragging));
    input::PointerUp(1);
}

TEST_F(PairGrab, TouchingAToyInASlotThrowsItBackOntoTheTable) {
    Start(2);
    const Ref<Movable> toy = ToysInReach().front();
    Carry(*toy, Seat(0));
    ASSERT_TRUE(toy->IsStatusEqualsTo(MovableState::placed));
    RunFor(0.3f);
    input::PointerDown(1, ScreenOf(toy->transform().Position()));
    RunFrames(2);
    input::PointerUp(1);
    RunFrames(1);
    EXPECT_TRUE(toy->IsStatusEqualsTo(MovableState::free));
    EXPECT_FALSE(toy->object().Parent());
    // The release is checked from both ends: the toy has no parent and the slot has no child left.
    EXPECT_EQ(Slot(Seat(0), 0).ChildCount(), 0);
}

TEST_F(PairGrab, TheScoreLightsCountThePointsInTheSeatsColour) {
    Start(2);
    PlayerController& seat = Seat(0);
    seat.SetScore();
    seat.SetScore();
    RunFor(0.5f);
    // Two points give four ticks, two for each point.
    EXPECT_EQ(TimesHeard("led_tick"), 4);
    EXPECT_TRUE(seat.ScoreRenkObje[1]->GetBool("Efekt"));
    EXPECT_FALSE(seat.ScoreRenkObje[2]->GetBool("Efekt"));
    // RunUntil returns false when its condition never holds within the second, so here the failed
    // wait is the proof. The next line needs the colour to match at just one moment, which allows
    // for a light that changes back and forth.
    EXPECT_FALSE(RunUntil([&] { return seat.ScoreRenk[2]->color != seat.defColor; }, 1)) << "the third stays dark";
    EXPECT_TRUE(RunUntil([&] { return seat.ScoreRenk[1]->color == seat.colors.top; }, 1));
}

}  // namespace
}  // namespace kb::Matchers
