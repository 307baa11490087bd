/*
 * Builds a small scene with a LevelManager and checks where it lays tiles and pieces, how they are
 * turned and that nothing appears without its flag. Lay restarts the scene with the given
 * settings, runs frames and returns the children of the Pieces object, in the order they were
 * added.
 */
#include "games/table/Checkers/LevelManager.h"
#include "tests/support/SceneTest.h"

namespace kb::Checkers {
namespace {

struct Board : SceneTest {
    std::vector<Ref<Object>> Lay(const LevelManagerSettings& settings) {
        Restart({{0, "Board", [&](Scene& scene) {
                      Object& level = scene.Add("LevelManager");
                      level.AddChild("Pieces");
                      level.Add<LevelManager>(settings);
                  }}});
        RunFrames();
        return scene().FindByName("Pieces")->Children();
    }
};

const Template kTile{"Tile", [](Object& tile) { tile.SetLocalScale({2, 1, 3}); }};

TEST_F(Board, TilesFillTheGridStepByTheirScaleAndAnOddCountLosesARow) {
    const std::vector<Ref<Object>> tiles = Lay({.createTiles = true, .tilePref = kTile, .colCount = 4, .rowCount = 3});
    // Three rows drop to 2 along x and 4 columns run along z, giving 8. With a tile scale of 2 by
    // 3, x takes -2 and 0, and z takes -6, -3, 0 and 3.
    ASSERT_EQ(tiles.size(), 8u);
    EXPECT_TRUE(Near(tiles.front()->Position(), {-2, 0, -6}));
    EXPECT_TRUE(Near(tiles.back()->Position(), {0, 0, 3}));
}

TEST_F(Board, PiecesLieFiveApartTurnedByQuarterTurns) {
    const std::vector<Ref<Object>> pieces =
        Lay({.createRocks = true, .rockPrefs = {kTile, kTile}, .colCount = 2, .rowCount = 2});
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_TRUE(Near(pieces.at(3)->Position(), kZero));
    EXPECT_TRUE(Near(pieces.at(0)->Position(), {-5, 0, -5}));
    for (const Ref<Object>& piece : pieces) {
        const float turn = piece->Euler().y;
        // The remainder is the signed distance to the nearest multiple of 90, so 89.999 passes
        // just as 90 does.
        EXPECT_NEAR(std::remainder(turn, 90.0f), 0, 0.01f) << turn;
    }
}

TEST_F(Board, NothingIsLaidWithoutItsFlag) {
    EXPECT_TRUE(Lay({.tilePref = kTile, .rockPrefs = {kTile}, .colCount = 4, .rowCount = 4}).empty());
}

}  // namespace
}  // namespace kb::Checkers
