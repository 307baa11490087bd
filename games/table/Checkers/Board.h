#pragma once

#include "games/common/Game.h"

namespace kb::Checkers {

// The board is 8 squares a side, centred on the origin, with its playing face at a height of 0.
inline constexpr float kSquare = 2;
inline constexpr int kSquaresPerSide = 8;
inline constexpr float kHalfBoard = kSquare * kSquaresPerSide / 2;
inline constexpr float kFrameWidth = 0.7f;  // The wooden rim around the squares, which is off the board.
inline constexpr float kBoardThickness = 0.8f;
inline constexpr float kClothY = -kBoardThickness;

inline constexpr float kPawnRadius = 0.72f;
inline constexpr float kPawnHeight = 0.42f;

// Seat 1's pawns, on the dark squares of its quarter. Each other seat's are these turned a quarter further round, so
// every seat starts in the same place in its own corner, whatever the number of players.
inline constexpr int kPawnsPerSeat = 8;
inline constexpr std::array<Vec2, kPawnsPerSeat> kFirstSeatSquares{
    {{-7, -7}, {-3, -7}, {-5, -5}, {-1, -5}, {-7, -3}, {-3, -3}, {-5, -1}, {-1, -1}}};

inline Vec3 StartOf(int seat, int pawn) {
    Vec2 square = kFirstSeatSquares.at(pawn);
    for (int turn = 0; turn < seat; ++turn) square = {-square.y, square.x};
    return {square.x, kPawnHeight / 2, square.y};
}

}  // namespace kb::Checkers
