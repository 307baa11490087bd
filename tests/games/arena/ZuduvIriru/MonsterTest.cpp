/*
 * Follows the monsters from the first wave to the end of a match: where they rise, whom they
 * chase, how far they may go, and what the pause and the win do to them. The two tests on the
 * choice of target clear the field and place one monster by hand, while the others watch the wave
 * that the match makes itself. Fields of the monster and the level are read and written directly,
 * so the order of setting them and running frames matters.
 */
#include "core/GameSettings.h"
#include "tests/games/arena/ZuduvIriru/MidnightChase.h"

namespace kb::ZuduvIriru {
namespace {

using ChaseMonsters = MidnightChase;

TEST_F(ChaseMonsters, EveryMatchBeginsWithOneWaveRisingAtTheSpawnPoints) {
    for (const int players : {2, 4}) {
        SCOPED_TRACE(testing::Message() << players << " players");
        Launch(9, players);
        RunUntilPlay();
        RunFrames(2);
        const auto monsters = MidnightChase::Monsters();
        ASSERT_EQ(monsters.size(), 10u);
        EXPECT_EQ(Level().ghosts.size(), 20u);  // The first wave is made and at once replaced.
        EXPECT_EQ(Manager().scene().FindAll<PlayerController>().size(), static_cast<std::size_t>(players));
        const auto points = Manager().scene().FindAll<SpawnPoints>();
        for (const Ref<Monster>& monster : monsters) {
            const Vec3 at = monster->transform().Position();
            EXPECT_NEAR(at.y, LevelManager::kSpawnHeight, 1e-4f);
            // Near means within kSpread of some spawn point, with half a unit to spare. The
            // distance is flat because the height has its own check.
            const bool nearAPoint = std::any_of(points.begin(), points.end(), [&](const Ref<SpawnPoints>& point) {
                return Length(Flat(at - point->transform().Position())) <= LevelManager::kSpread + 0.5f;
            });
            EXPECT_TRUE(nearAPoint) << at.x << ", " << at.z;
            // Physics does not push a kinematic body. By the check 1.7 s later this must have
            // ended for every monster.
            EXPECT_TRUE(monster->body->isKinematic);
        }
        RunFor(1.7f);
        for (const Ref<Monster>& monster : MidnightChase::Monsters()) EXPECT_FALSE(monster->body->isKinematic);
        ASSERT_TRUE(ReturnToMenu());
    }
}

TEST_F(ChaseMonsters, ChaseTheNearestAndKeepInsideTheBorders) {
    Start(2);
    Calm();
    Object& monster = scene().Instantiate(Level().GhostPref, {0, LevelManager::kSpawnHeight, 0});
    // State and borders are set before the first frame runs, so the monster is on the move within
    // the level's borders from the start.
    monster.Get<Monster>()->state = MonsterState::onMove;
    monster.Get<Monster>()->borders = Level().borders;
    // From the origin seat 0 is 16.5 away and seat 1 about 15.2, the root of 10² + 11.5², so the
    // nearest is not the first in the list.
    Player(0).transform().SetPosition({-16.5f, 0, 0});
    Player(1).transform().SetPosition({10, 0, 11.5f});
    RunFor(5);
    const Monster& chaser = *monster.Get<Monster>();
    EXPECT_EQ(chaser.target, Ref<Object>(Player(1).object()));
    RunFor(4);
    const Vec3 at = chaser.transform().Position();
    EXPECT_LE(at.z, Level().borders->TOP.z - chaser.borderOffset + 1e-3f);
    EXPECT_NEAR(at.y, LevelManager::kSpawnHeight, 1e-3f);
}

TEST_F(ChaseMonsters, LetGoOfAnEliminatedPlayerAtOnce) {
    Start(3);
    Calm();
    Object& monster = scene().Instantiate(Level().GhostPref, {0, LevelManager::kSpawnHeight, 0});
    Monster& chaser = *monster.Get<Monster>();
    chaser.state = MonsterState::onMove;
    chaser.borders = Level().borders;
    // The distances from the monster are 2, 12 and about 14.4, so seat 1 is next in line once seat
    // 0 is out.
    Player(0).transform().SetPosition({2, 0, 0});
    Player(1).transform().SetPosition({-12, 0, 0});
    Player(2).transform().SetPosition({12, 0, 8});
    RunFrames(2);
    ASSERT_EQ(chaser.target, Ref<Object>(Player(0).object()));
    Manager().EliminateThePlayer(Manager().Players[0]);
    // No frame runs after the elimination, so the target and the list of players must both change
    // within that call.
    EXPECT_EQ(chaser.target, Ref<Object>(Player(1).object()));
    EXPECT_EQ(chaser.players.size(), 2u);
}

TEST_F(ChaseMonsters, StandStillInTheirIdlePoseBehindThePausePanelAndChaseOnAfterIt) {
    Start(2);
    RunFor(2);  // Risen, and on the move.
    // Taken once, so that the same monsters are looked at before, during and after the pause.
    const auto monsters = MidnightChase::Monsters();
    const auto moving = [&] {
        return std::count_if(monsters.begin(), monsters.end(),
                             [](const Ref<Monster>& monster) { return monster->anim->CurrentState().name == "Move"; });
    };
    ASSERT_GT(moving(), 0);
    PressBack();
    RunFor(1);
    for (const Ref<Monster>& monster : monsters) EXPECT_EQ(monster->anim->CurrentState().name, "Idle");
    PressBack();
    RunFor(0.5f);
    EXPECT_GT(moving(), 0);
}

TEST_F(ChaseMonsters, AreBlownAwayWhenTheMatchIsWon) {
    Start(2);
    Manager().EliminateThePlayer(Manager().Players[0]);
    ASSERT_TRUE(RunUntil([] { return Manager().IsStatusEqualsTo(GameStatus::End); }, 1));
    // The wave outlives the decision: all ten are still there at End, idle 0.3 s later, and gone
    // after another 0.7 s.
    EXPECT_EQ(MidnightChase::Monsters().size(), 10u);
    RunFor(0.3f);
    for (const Ref<Monster>& monster : MidnightChase::Monsters()) EXPECT_EQ(monster->anim->CurrentState().name, "Idle");
    RunFor(0.7f);
    EXPECT_TRUE(MidnightChase::Monsters().empty());
    EXPECT_TRUE(Player(1).anim->GetBool("Win"));
    EXPECT_TRUE(Player(0).anim->GetBool("Lose"));
    EXPECT_TRUE(RunUntilOver(5));
}

}  // namespace
}  // namespace kb::ZuduvIriru
