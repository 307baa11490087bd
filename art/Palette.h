#pragma once

#include <array>

#include "engine/base/Color.h"

namespace kb::art {

inline constexpr Color kInk = Hex(0x1B2447);
inline constexpr Color kCream = Hex(0xFFF6E5);
inline constexpr Color kCreamLip = Hex(0xDDBF94);
inline constexpr Color kOrange = Hex(0xFF9F2E);
inline constexpr Color kOrangeLip = Hex(0xD06A14);
inline constexpr Color kWhite = colors::kWhite;
inline constexpr Color kDark = Hex(0x343C63);
inline constexpr Color kSteel = Hex(0xA9B6D3);
inline constexpr Color kGlass = Hex(0xBDEBFF);
inline constexpr Color kPink = Hex(0xFF9BA6);

// Seats are counted from 0, anticlockwise from the bottom left.
inline constexpr int kSeatCount = 4;

struct SeatStyle {
    const char* character;
    const char* colorName;
    Color color;
    Color shade;
    float side;  // -1 on the left, 1 on the right.
    float end;   // -1 at the bottom, 1 at the top.
};

inline constexpr std::array<SeatStyle, kSeatCount> kSeats{{
    {"Fox", "Red", Hex(0xFF5D51), Hex(0xC9343C), -1, -1},
    {"Penguin", "Blue", Hex(0x4EC2ED), Hex(0x2488C4), 1, -1},
    {"Frog", "Green", Hex(0x78D957), Hex(0x3F9F3F), 1, 1},
    {"Cat", "Yellow", Hex(0xFFE500), Hex(0xE0A200), -1, 1},
}};

}  // namespace kb::art
