/*
 * Finds out whether a landed puck completes a line and, if so, ends the match for the owner of its
 * type. CheckNeighbours walks four directions and gathers pucks of the same type in the board's
 * matches. On a win it leaves the three others there and sets isGameEnded, which the column's
 * routine picks up; otherwise it leaves matches empty.
 */
#include "games/table/Connect/Puck.h"

#include <array>

#include "engine/base/Log.h"
#include "games/table/Connect/Board.h"
#include "games/table/Connect/ColliderColumn.h"
#include "games/table/Connect/GameManager.h"
#include "games/table/Connect/Grid.h"
#include "games/table/Connect/PlayerController.h"

namespace kb::Connect {
namespace {

struct Way {
    int column;
    int row;
    const char* logLine;  // Only the first two are told.
};

// Across, up, and the two diagonals; the second walked from its low-row end.
constexpr std::array<Way, 4> kWays{{{1, 0, "hori"}, {0, 1, "vert"}, {1, 1, nullptr}, {-1, 1, nullptr}}};

}  // namespace

void Puck::OnStart() {
    mesh = object().GetInChildren<MeshRenderer>();
    defColor = mesh->material->color;
}

void Puck::CheckNeighbours() {
    Board& board = *column->board;
    const int c = column->Index();
    for (const Way& way : kWays) {
        board.matches.clear();
        // From three cells before to three after, which covers every line of four through this
        // puck.
        for (int k = 1 - kLineLength; k < kLineLength; ++k) {
            const int cellColumn = c + k * way.column, cellRow = row + k * way.row;
            if (!Board::IsOnBoard(cellColumn, cellRow)) continue;
            const Ref<Puck> other = board.PuckAt(cellColumn, cellRow);
            // Passed over without breaking the run. With its kind in columns 1, 2 and 4 and itself
            // in 3, the run gathers 1, 2 and 4: three others, a win.
            if (other == Ref<Puck>(this)) continue;
            if (!other || other->type != type) {
                board.matches.clear();
                continue;
            }
            board.matches.push_back(other);
            if (std::ssize(board.matches) < kLineLength - 1) continue;
            board.isGameEnded = true;
            if (way.logLine) log::Info("{}", way.logLine);
            GameManager& manager = *GameManager::Instance();
            manager.EndMatch(manager.GetChipOwnerPlayer(type));
            return;
        }
    }
    board.matches.clear();
}

}  // namespace kb::Connect
