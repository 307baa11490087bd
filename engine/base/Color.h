/*
 * Does plain arithmetic on colour channels, usable at compile time, with neither clamping nor
 * conversion to linear light.
 */
#pragma once

#include <cstdint>

namespace kb {

// A colour as a designer picks it: gamma-encoded, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color Rgb(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// Hex(0xFF5D51)
constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    // 0xFF5D51 splits into 255, 93 and 81, so green becomes 93 / 255, about 0.365. Bits above the
    // lowest 24 are ignored.
    return Rgb(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF).WithAlpha(alpha);
}

// Alpha is mixed like the rest, and t may leave 0 to 1: at 1.5 the result overshoots `to`.
constexpr Color Mix(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}

namespace colors {
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kGray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};
inline constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
// Its channels are black, so mixing towards it darkens a colour as well as fading it.
inline constexpr Color kClear{0, 0, 0, 0};
}  // namespace colors

}  // namespace kb
