#pragma once

#include <functional>
#include <vector>

#include "art/mesh/Assembler.h"
#include "art/mesh/MeshBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

// The measurements that the rules' scene and the models share. The table's top lies at a height of 0, and its seats
// stand along its left and right edges, each with its hatch, its two holding slots and its score lights.
namespace kb::Matchers {

inline constexpr float kTableHalfWidth = 27;
inline constexpr float kTableHalfDepth = 15;
inline constexpr float kTrayTop = 0.5f;
inline constexpr float kHatchRadius = 2.2f;
inline constexpr float kSlotRadius = 1.7f;
// Within a seat, whose +x points into the table and whose origin is the middle of its hatch.
inline constexpr float kSlotIn = 4.4f;
inline constexpr float kSlotSpread = 2.05f;  // Each slot to one side of the seat's middle line.
inline constexpr float kSlotHeight = 1.7f;
inline constexpr float kLightOut = -3.1f;
inline constexpr float kLightSpacing = 1.25f;
inline constexpr float kTrayOut = 3.9f;  // From the hatch to the tray's outer edge.
inline constexpr float kTrayIn = 6.5f;
inline constexpr float kTrayHalfDepth = 4.4f;

// A kind of toy: its look, and the box or ball that stands for it in the physics, both at a scale of 1.
struct ToyKind {
    MeshPtr mesh;
    std::function<void(Object&)> addCollider;
};

// Twelve kinds, each of its own shape and colour.
std::vector<ToyKind> ToyKinds(art::Detail detail = art::Detail::Game);

// The table, the room around it, and the walls that keep every toy on it.
void AddTable(Scene& scene);

// A seat's tray with its holes; the doors, covers and lights come separately.
MeshPtr TrayMesh(int seat);
MeshPtr DoorMesh(int seat);
MeshPtr CoverMesh(int seat);
MeshPtr WinnerCoverMesh(int seat);
MeshPtr LampMesh();
MeshPtr SlotGlowMesh(int seat);

}  // namespace kb::Matchers
