#pragma once

#include <string>

#include "art/mesh/Assembler.h"

// What several vehicles have.
namespace kb::art {

inline constexpr Color kGunmetal = Hex(0x4B5585);
// Lays a round shape along x, or along z.
inline constexpr Vec3 kAcross{0, 0, 90};
inline constexpr Vec3 kLengthwise{90, 0, 0};

// The kind of a model that comes in several colours.
std::string KindOf(const char* model, Color color);

// The seat's emblem, upright and looking along z.
void ShapeBadge(const MeshBuilder& mesh, int seat, float radius, const Pose& pose);

// "FrontAxle" and "RearAxle"; `wheel` is the centre of the front right one.
void AddAxles(const Assembler& model, Object& vehicle, Vec3 wheel);

}  // namespace kb::art
