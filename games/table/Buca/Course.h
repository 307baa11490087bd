#pragma once

#include <array>
#include <vector>

#include "art/scenery/Colors.h"
#include "games/common/Game.h"

namespace kb::Buca {

// Every level is a walled lawn of the same size, its own middle at its origin, played from -x towards +x. Points on a
// lawn are (x, z) in that frame.
inline constexpr float kHalfLength = 17;
inline constexpr float kHalfWidth = 9;
inline constexpr float kWallThickness = 1;
inline constexpr float kWallHeight = 1.1f;
inline constexpr float kLevelSpacing = 2 * (kHalfLength + kWallThickness) + 14;  // From one middle to the next.
inline constexpr float kTeeX = -13;
inline constexpr float kGateX = -10.5f;  // The level's finish wall, across the lawn in front of the tee.

inline constexpr float kPuckRadius = 1.0f;
inline constexpr float kPuckHeight = 0.6f;
inline constexpr float kHoleRadius = 1.25f;
// A puck drops when it comes this near to the middle of a hole: when it covers the hole by more than half.
inline constexpr float kHoleCatch = 1.35f;

// The first seat's spawn position: with the others 4 ahead and one 4 behind, the four stand evenly about the middle.
inline constexpr Vec2 kSpawnRed{kTeeX, -2};

struct Block {
    Vec2 centre;
    Vec2 size;  // Along x, along z.
};

struct Bumper {
    Vec2 centre;
    float radius = 1.2f;
};

struct LevelPlan {
    Vec2 hole;
    Color floor;
    std::vector<Block> walls;        // Inside the lawn's own.
    std::vector<Block> killerWalls;  // Electric rails.
    std::vector<Block> zappers;      // Electric boxes.
    std::vector<Bumper> bumpers;
};

inline Vec3 LevelOrigin(int level) {
    return {kLevelSpacing * static_cast<float>(level), 0, 0};
}

// clang-format off
inline const std::array<LevelPlan, 4> kCourse{{
    // A straight lawn between two bumpers, with zappers by the sides: one good shot from any tee.
    {.hole = {12, 0}, .floor = Hex(0x86D45C),
     .zappers = {{{5, 7.2f}, {1.6f, 1.6f}}, {{5, -7.2f}, {1.6f, 1.6f}}},
     .bumpers = {{{1, 6.4f}, 1.3f}, {{1, -6.4f}, 1.3f}}},
    // A hedge across the middle: round either end of it, then in to the hole past the rail in front of it.
    {.hole = {13, 0}, .floor = Hex(0x72CD96),
     .walls = {{{0, 0}, {1, 9}}},
     .killerWalls = {{{8, 0}, {0.8f, 3.2f}}},
     .bumpers = {{{7, 7}, 1.1f}, {{7, -7}, 1.1f}}},
    // Two rails across the lawn with a gap between, and bumpers guarding the hole.
    {.hole = {13, 0}, .floor = Hex(0xF2CD72),
     .killerWalls = {{{2, 5.5f}, {1, 7}}, {{2, -5.5f}, {1, 7}}},
     .bumpers = {{{9, 3.6f}, 1.1f}, {{9, -3.6f}, 1.1f}}},
    // The finish: a bumper in the way, and the hole in a pocket of rails.
    {.hole = {13.5f, 0}, .floor = Hex(0xA2D866),
     .killerWalls = {{{13.5f, 3}, {6, 0.8f}}, {{13.5f, -3}, {6, 0.8f}}},
     .zappers = {{{-4, 6}, {1.6f, 1.6f}}, {{-4, -6}, {1.6f, 1.6f}}},
     .bumpers = {{{0, 0}, 1.5f}}},
}};
// clang-format on

}  // namespace kb::Buca
