#include <algorithm>
#include <array>
#include <optional>

#include "games/common/Stage.h"
#include "games/table/Connect/Board.h"
#include "games/table/Connect/ColliderColumn.h"
#include "games/table/Connect/GameManager.h"
#include "games/table/Connect/Grid.h"
#include "games/table/Connect/Models.h"
#include "games/table/Connect/PlayerController.h"
#include "games/table/Connect/Puck.h"
#include "tools/playtest/Pilot.h"

namespace kb::playtest {
namespace {

using namespace Connect;

constexpr int kEmpty = -1;

// The board as a person sees it: the owner of each hole, or kEmpty.
struct Grid {
    std::array<std::array<int, kRows>, kColumns> cells{};

    int Height(int column) const {
        int row = 0;
        while (row < kRows && cells[column][row] != kEmpty) ++row;
        return row;
    }

    int At(int column, int row) const { return Connect::Board::IsOnBoard(column, row) ? cells[column][row] : kEmpty; }

    // The longest line that a puck of `type` at the top of the column would be part of.
    int Run(int column, int type) const {
        const int row = Height(column);
        if (row == kRows) return 0;
        int longest = 0;
        for (const auto& [dc, dr] : {std::pair{1, 0}, {0, 1}, {1, 1}, {1, -1}}) {
            int run = 1;
            for (const int sign : {-1, 1}) {
                for (int k = 1; k < kLineLength && At(column + sign * k * dc, row + sign * k * dr) == type; ++k) ++run;
            }
            longest = std::max(longest, run);
        }
        return longest;
    }

    bool Wins(int column, int type) const { return Run(column, type) >= kLineLength; }

    // How many columns would win for `type` now.
    int Wins(int type) const {
        int count = 0;
        for (int column = 0; column < kColumns; ++column) count += Wins(column, type);
        return count;
    }

    // What a puck of `type` at the top of the column is worth to the lines that could still be made there: for each
    // four in a row through it that holds nobody else's puck, the square of the pucks it would then hold.
    int Prospects(int column, int type) const {
        const int row = Height(column);
        if (row == kRows) return 0;
        int worth = 0;
        for (const auto& [dc, dr] : {std::pair{1, 0}, {0, 1}, {1, 1}, {1, -1}}) {
            for (int start = 1 - kLineLength; start <= 0; ++start) {
                int own = 0;
                bool open = true;
                for (int k = start; k < start + kLineLength && open; ++k) {
                    const int c = column + k * dc;
                    const int r = row + k * dr;
                    const int owner = Connect::Board::IsOnBoard(c, r) ? cells[c][r] : kEmpty;
                    open = Connect::Board::IsOnBoard(c, r) && (k == 0 || owner == kEmpty || owner == type);
                    own += k == 0 || owner == type;
                }
                if (open) worth += own * own;
            }
        }
        return worth;
    }

    Grid With(int column, int type) const {
        Grid after = *this;
        after.cells[column][Height(column)] = type;
        return after;
    }
};

Grid Seen(const Connect::Board& board) {
    Grid grid;
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            const Ref<Puck> puck = board.PuckAt(column, row);
            grid.cells[column][row] = puck ? puck->type : kEmpty;
        }
    }
    return grid;
}

// A seat that tries takes a win, builds the lines that are still open, sets up two wins at once, blocks the other
// players' wins and keeps off the hole under one.
// One that plays badly taps any column that has room.
class FourInARowPilot : public Pilot {
protected:
    void Play(int seat) override {
        const Ref<GameManager> manager = GameManager::Instance();
        if (Status() != "Play" || !manager || !manager->hasFirstTurnBegun) return;
        auto& thinking = thinkingSince_.at(seat);
        if (manager->currentPlayer->index != seat || manager->board->IsDropping()) {
            thinking.reset();
            return;
        }
        // A person looks the board over before tapping.
        if (!thinking) thinking = {time::Now(), dice().Float(1.2f, 3.2f)};
        if (time::Now() - thinking->first < thinking->second || fingers().IsDown(seat)) return;

        const Grid grid = Seen(*manager->board);
        const std::optional<int> column = Tries(seat) ? Thought(*manager, grid, seat) : AnyOpen(grid, seat);
        if (!column) return;
        fingers().TapAt(seat, Vec2(Camera::Main()->WorldToScreen({ColumnX(*column), RowY(2), kFrontPanelZ})));
        thinking.reset();
    }

private:
    std::optional<int> Thought(const GameManager& manager, const Grid& grid, int seat) {
        std::optional<int> best;
        float bestScore = -1e9f;
        for (int column = 0; column < kColumns; ++column) {
            if (grid.Height(column) == kRows) continue;
            float score = static_cast<float>(grid.Prospects(column, seat)) + dice().Float(0, 1.5f);
            if (grid.Wins(column, seat)) score += 1000;
            // Two wins at once cannot both be blocked.
            const Grid after = grid.With(column, seat);
            const int threats = after.Wins(seat);
            score += 30.0f * threats + (threats >= 2 ? 150.0f : 0.0f);
            for (const Ref<Connect::PlayerController>& other : manager.PlayersInPlay()) {
                if (other->index == seat) continue;
                // Among equals, a threat is as often overlooked as seen; a careless player's lines are spoilt early.
                if (grid.Wins(column, other->index) && (!Tries(other->index) || dice().Float(0, 1) > 0.5f))
                    score += 200;
                if (!Tries(other->index)) score += 0.5f * static_cast<float>(grid.Prospects(column, other->index));
                if (after.Wins(column, other->index)) score -= 50;
            }
            if (score > bestScore) {
                bestScore = score;
                best = column;
            }
        }
        return best;
    }

    // Mostly the columns on the seat's own side of the screen.
    std::optional<int> AnyOpen(const Grid& grid, int seat) {
        const bool left = art::kSeats.at(seat).side < 0;
        std::vector<int> open;
        for (int column = 0; column < kColumns; ++column) {
            const bool near = left ? column < 3 : column > 3;
            if (grid.Height(column) < kRows && (near || dice().Float(0, 1) < 0.15f)) open.push_back(column);
        }
        if (open.empty()) {
            for (int column = 0; column < kColumns; ++column) {
                if (grid.Height(column) < kRows) open.push_back(column);
            }
        }
        if (open.empty()) return {};
        return open.at(dice().Int(0, static_cast<int>(open.size())));
    }

    PerSeat<std::optional<std::pair<double, float>>> thinkingSince_;  // When the turn came, and for how long to look.
};

void BuildIcon(Scene& scene) {
    common::AddStage(scene, {.cameraPose = common::LookingDownAt({-0.6f, 3.3f, 0}, 12, 11.5f),
                             .daylight = {.towardSun = {-0.45f, 0.75f, -0.5f}, .shadowRadius = 16}});
    Connect::AddBoard(scene);
    Connect::AddPlayroom(scene);
    const std::array<std::array<int, 3>, 10> pucks{
        {{2, 0, 0}, {3, 0, 1}, {3, 1, 0}, {4, 0, 1}, {4, 1, 1}, {4, 2, 0}, {5, 0, 2}, {5, 1, 3}, {5, 2, 1}, {1, 0, 3}}};
    for (const auto& [column, row, seat] : pucks) {
        Object& puck = scene.Add("Puck", {{ColumnX(column), RowY(row), kPuckZ}});
        Connect::AddPuckModel(puck, seat, Connect::BuildPuck(seat, art::Detail::CloseUp));
    }
    Object& falling = scene.Add("Falling", {{ColumnX(5), RowY(3) + 1.6f, kPuckZ}});
    Connect::AddPuckModel(falling, 0, Connect::BuildPuck(0, art::Detail::CloseUp));
}

const Registration registration({.game = 19, .pilot = Make<FourInARowPilot>, .icon = BuildIcon});

}  // namespace
}  // namespace kb::playtest
