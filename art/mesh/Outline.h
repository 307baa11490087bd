#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Random.h"

namespace kb::art {

// A closed flat shape around the origin, in either winding.
using Outline = std::vector<Vec2>;

Outline Circle(float radius, int points = 32);
Outline RoundedRectangle(Vec2 size, float cornerRadius, int pointsPerCorner = 6);
// An ellipse at exponent 2, and ever more like a rectangle above it.
Outline Superellipse(Vec2 radii, float exponent, int points = 64);
// An ellipse with a wavy rim.
Outline Blob(Vec2 radii, Generator& random, float waviness = 0.12f, int points = 32);
Outline Star(float outerRadius, float innerRadius, int tips = 5);
// Point down, about `size` from its middle to either lobe's rim.
Outline Heart(float size, int points = 28);
// A seat's circle, square, triangle or star.
Outline Emblem(int seat, float radius);

}  // namespace kb::art
