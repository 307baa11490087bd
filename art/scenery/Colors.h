/*
 * Names the colours that the scenery shares and makes tints and shades of them, so that a builder
 * can take one base colour and derive its accents from it, as AddCityBuilding does with its wall.
 */
#pragma once

#include "art/Palette.h"

// What the settings are made of.
namespace kb::art {

inline constexpr Color kSnow = Hex(0xFAFCFF);
inline constexpr Color kIce = Hex(0x8FDCF7);
inline constexpr Color kWater = Hex(0x35AEEB);
inline constexpr Color kShallows = Hex(0xA5E9FA);
inline constexpr Color kSand = Hex(0xF8DFA9);
inline constexpr Color kDesert = Hex(0xF2A562);
inline constexpr Color kBrick = Hex(0xF2865E);
inline constexpr Color kGrass = Hex(0x8FD45F);
inline constexpr Color kLeaf = Hex(0x4DBB5A);
inline constexpr Color kPineGreen = Hex(0x22A386);
inline constexpr Color kBark = Hex(0xA8623A);
inline constexpr Color kWood = Hex(0xEDB066);
inline constexpr Color kStone = Hex(0x8793BC);
inline constexpr Color kRoofRed = Hex(0xF2594F);
inline constexpr Color kLamplight = Hex(0xFFD866);
inline constexpr std::array<Color, 6> kFairColors{Hex(0xFF6B6B), Hex(0xFFD84A), Hex(0x4EC2ED),
                                                  Hex(0xFF9BD0), Hex(0x78D957), Hex(0xA98BF0)};

// The amount is a share of white to mix in, not a factor of brightness: AddBarn uses 0.12 to set
// its upper roof slopes off from the lower ones.
constexpr Color Lighter(Color color, float amount) {
    return Mix(color, kWhite, amount);
}
constexpr Color Darker(Color color, float amount) {
    return Mix(color, kInk, amount);
}

}  // namespace kb::art
