#pragma once

#include <array>

#include "art/mesh/MeshBuilder.h"

namespace kb::art {

enum class Face { Calm, Blink, Eager, Joy, Fierce, Sad, Out };

// A head has one part for each face, in the order of the enum, and shows one at a time.
inline constexpr std::array kFaceParts{"CalmFace",   "BlinkFace", "EagerFace", "JoyFace",
                                       "FierceFace", "SadFace",   "OutFace"};

// For a model without an animator; clips choose their own faces.
void SetFace(Object& model, Face face);

inline constexpr Color kMouth = Hex(0x7A2140);
inline constexpr Color kTongue = Hex(0xFF8393);

bool IsMouthOpen(Face face);

// These look along +z.
void ShapeEye(const MeshBuilder& eye, Face face, float side);
void ShapeOpenMouth(const MeshBuilder& mouth, Vec2 radii);

// A place on an ellipsoid, looking outwards.
Pose OnSkull(Vec3 radii, float degreesRight, float degreesUp, float scale = 1);

}  // namespace kb::art
