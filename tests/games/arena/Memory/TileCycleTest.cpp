/*
 * Follows the floor through its cycle: pictures flash, the boards show the answer, the wrong tiles
 * vanish, and all 25 come back. Times are measured from the first frame of play, with the answer
 * due at about 3.95 s, the drop at 7.9 s and the return at 10.85 s. The pause test picks its
 * moments from the same timeline, and the last test checks the rules by which a single tile takes,
 * recognises and drops a picture.
 */
#include "tests/games/arena/Memory/VanishingFloor.h"

namespace kb::Memory {
namespace {

using TileCycle = VanishingFloor;

TEST_F(TileCycle, WrongTilesVanishAfterTheAnswerAndComeBackBlank) {
    Start(2);
    const double started = time::Now();
    RunUntilPicturesAreSet();
    // Both seats stand on answer tiles, the first and the third, so that nobody falls and the
    // match lasts until the floor returns.
    StandOn(0, TileThatHoldsAnswer(true));
    StandOn(1, TileThatHoldsAnswer(true, 2));
    // Counted before the drop, to be compared with the number of tiles left standing after it.
    const int answers =
        static_cast<int>(std::count_if(Level().platforms.begin(), Level().platforms.end(),
                                       [](const auto& tile) { return tile->CheckMaterial(Level().answerMat); }));
    EXPECT_GE(answers, 5);
    for (const Ref<Platform>& board : Level().showPlatforms) EXPECT_FALSE(board->childRenderer->object().IsActive());

    ASSERT_TRUE(RunUntil([] { return Level().isMemCountdownEnded; }, 5));
    EXPECT_NEAR(time::Now() - started, 3.95, 0.05);
    for (const Ref<Platform>& board : Level().showPlatforms) {
        EXPECT_TRUE(board->childRenderer->object().IsActive());
        EXPECT_TRUE(board->CheckMaterial(Level().answerMat));
    }
    EXPECT_EQ(TimesHeard("smoke_puff"), 2);

    ASSERT_TRUE(RunUntil([] { return TilesShown() < 25; }, 5));
    EXPECT_NEAR(time::Now() - started, 7.9, 0.05);
    EXPECT_EQ(TilesShown(), answers);
    for (const Ref<Platform>& board : Level().showPlatforms) EXPECT_FALSE(board->childRenderer->object().IsActive());
    EXPECT_TRUE(Level().sandWatch->IsActive());
    EXPECT_EQ(Level().countDownText->text, "");

    ASSERT_TRUE(RunUntil([] { return TilesShown() == 25; }, 4));
    EXPECT_NEAR(time::Now() - started, 7.9 + 2.95, 0.05);
    // The tiles count as shown once they are active; their scale is checked a little later, when
    // it must be back to the default.
    RunFor(0.2f);
    for (const Ref<Platform>& tile : Level().platforms) EXPECT_EQ(tile->transform().LocalScale(), Level().defPlatScale);
}

TEST_F(TileCycle, TheMemorisePhaseFlashesTilesAndHidesThemAgain) {
    Start(2);
    const auto shownPictures = [] {
        return std::count_if(Level().platforms.begin(), Level().platforms.end(),
                             [](const auto& tile) { return tile->childRenderer->object().IsActive(); });
    };
    ASSERT_TRUE(RunUntil([&] { return shownPictures() > 0; }, 1.5f));
    EXPECT_LE(shownPictures(), 12);
    // Either tick will do, so the two are summed: one sound by the time the pictures show, and a
    // second by the time they are hidden.
    EXPECT_EQ(TimesHeard("tick") + TimesHeard("tick2"), 1);
    ASSERT_TRUE(RunUntil([&] { return shownPictures() == 0; }, 1.5f));
    EXPECT_EQ(TimesHeard("tick") + TimesHeard("tick2"), 2);
}

TEST_F(TileCycle, APauseFreezesThePhaseWithTheTimeItHadLeft) {
    for (const bool inAnswerPhase : {false, true}) {
        SCOPED_TRACE(inAnswerPhase ? "answer phase" : "memorise phase");
        Start(2);
        // 2.5 s falls before the answer appears at about 3.95 s, and 5.5 s between the answer and
        // the drop at about 7.9 s.
        RunFor(inAnswerPhase ? 5.5f : 2.5f);
        LevelController& level = Level();
        PressBack();
        EXPECT_EQ(Status(), "Pause");
        // The time left is read from the temp counters during the pause and compared with the
        // running counters after it.
        const float memLeft = level.tempMemCountdownCounter;
        const float ansLeft = level.tempAnsCountdownCounter;
        const PictureMaterialPtr answer = level.answerMat;
        const std::string shown = level.countDownText->text;
        // Unpaused, 10 s would carry either phase past the drop, so unchanged text and 25 tiles
        // show that the cycle stood still.
        RunFor(10);
        EXPECT_EQ(level.countDownText->text, shown);
        EXPECT_EQ(TilesShown(), 25);
        PressBack();
        EXPECT_EQ(Status(), "Play");
        EXPECT_NEAR(level.memCountdownCounter, memLeft, 0.1f);  // The key takes a frame or two.
        EXPECT_NEAR(level.ansCountdownCounter, ansLeft, 0.1f);
        RunFrames();
        EXPECT_EQ(level.answerMat, answer);  // No new pictures.
        ASSERT_TRUE(ReturnToMenu());
    }
}

TEST_F(TileCycle, ATileTakesAPictureOnlyWhenEmptyAndKnowsItByName) {
    Start(2);
    Platform& tile = *Level().platforms[0];
    const std::vector<PictureMaterialPtr>& pictures = Level().materials;
    // Emptied first, because a tile that already holds a picture ignores a new one: picture 0 goes
    // in, and picture 3 is then refused.
    tile.EmptyMaterial(Level()._empty);
    tile.SetMaterial(pictures[0], 0);
    tile.SetMaterial(pictures[3], 3);
    EXPECT_EQ(tile.chosenMaterialIndex, 0);
    EXPECT_TRUE(tile.CheckMaterial(pictures[0]));
    EXPECT_FALSE(tile.CheckMaterial(pictures[3]));
    // A copy of the material, whose name carries a suffix, is still the same picture.
    tile.childRenderer->material = MakeMaterial({.name = pictures[0]->material->name + " (Instance)"});
    EXPECT_TRUE(tile.CheckMaterial(pictures[0]));
    tile.EmptyMaterial(Level()._empty);
    EXPECT_TRUE(tile.isEmpty);
    EXPECT_EQ(tile.chosenMaterialIndex, -1);
}

}  // namespace
}  // namespace kb::Memory
