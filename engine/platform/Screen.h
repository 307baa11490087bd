#pragma once

#include "engine/base/Math.h"

// The picture that the app draws, which is the window less any padding. Games know only the picture.
namespace kb::screen {

// Beyond these shapes the picture is padded.
inline constexpr float kNarrowest = 4.0f / 3;
inline constexpr float kWidest = 21.0f / 9;

// In whole pixels.
Vec2 Size();
// Width over height. It does not change while the shape is kept.
float Aspect();

Vec2 WindowSize();
// The picture's bottom-left corner within the window.
Vec2 Origin();

// For the platform and the frame loop.
void SetWindowSize(int width, int height);
void KeepShape(bool keep);

}  // namespace kb::screen
