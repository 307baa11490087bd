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

// Pixels to a point, the platform's own unit of length for what people read and touch: a pixel of a page in the
// browser, a point of the desktop's scaling on a desktop. A point takes about the same share of a person's view on
// a phone, a tablet and a monitor, each held or seen at its own distance.
float PixelsPerPoint();

// For the platform and the frame loop.
void SetWindowSize(int width, int height);
void SetPixelsPerPoint(float pixels);
void KeepShape(bool keep);

}  // namespace kb::screen
