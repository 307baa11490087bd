/*
 * Runs the roulette that picks a player on a bare canvas and checks that the light, the name and
 * the count of ticks agree. Build makes a new scene for each seed and ties the tick and blink
 * events to counters, which the test compares with the slot finally chosen.
 */
#include "engine/ui/Canvas.h"
#include "games/table/family/RoulettePanel.h"
#include "tests/support/SceneTest.h"

namespace kb::table {
namespace {

struct RouletteRun : SceneTest {
    void Build(std::uint64_t seed) {
        // Build runs once for each mix of players and seed, so the counts have to start from zero
        // every time.
        ticks = blinks = 0;
        Restart({{0, "Roulette",
                  [this](Scene& scene) {
                      Object& canvas = scene.Add("Canvas");
                      canvas.Add<ui::Canvas>();
                      const PerSeat<Contestant> contestants{{{"Red", {}}, {"Blue", {}}, {"Green", {}}, {"Yellow", {}}}};
                      roulette = AddRoulette(canvas, contestants, {.mostTicks = 12});
                      roulette->onTick.Bind(*roulette, [this] { ++ticks; });
                      roulette->onBlink.Bind(*roulette, [this] { ++blinks; });
                  }}},
                seed);
        RunFrames();
    }

    Ref<Roulette> roulette;
    int ticks = 0;
    int blinks = 0;
};

TEST_F(RouletteRun, TheLightStopsOnTheSlotThatTheTicksCountToAndNamesIt) {
    const std::string names[] = {"RED", "BLUE", "GREEN", "YELLOW"};
    for (const int players : {2, 3, 4}) {
        for (const std::uint64_t seed : {1, 2, 3}) {
            Build(seed);
            roulette->StartRoutine(roulette->PickerRoutine(players));
            ASSERT_TRUE(RunUntil([this] { return roulette->isSelected; }, 5));
            EXPECT_GE(ticks, Roulette::kFewestTicks);
            EXPECT_LE(ticks, 12);
            // The light moves one slot per tick and wraps round: 11 ticks end on slot 1 with two
            // players, slot 2 with three and slot 3 with four, which is YELLOW.
            EXPECT_EQ(roulette->selectedIndx, ticks % players) << players << " players, seed " << seed;
            EXPECT_EQ(roulette->selectedText->text, names[roulette->selectedIndx]);
            EXPECT_EQ(blinks, 3);
            EXPECT_EQ(roulette->pickerPlayerButtons.size(), static_cast<std::size_t>(players));
            EXPECT_TRUE(roulette->pickerPlayerButtons.at(roulette->selectedIndx)->Child(1).IsSwitchedOn());
        }
    }
}

}  // namespace
}  // namespace kb::table
