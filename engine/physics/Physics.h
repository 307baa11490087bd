#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace kb {

using LayerMask = std::uint32_t;
constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

// Casts pass through this layer unless their mask names it.
inline constexpr int kIgnoreCastsLayer = 2;
inline constexpr LayerMask kDefaultLayers = ~MaskOf(kIgnoreCastsLayer);

struct Hit {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    Ref<Collider> collider;
    Ref<RigidBody> body;
    Ref<Object> object;  // Of the body, or of the collider if it has none.
};

namespace physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};
inline constexpr float kUnlimited = 1e6f;

// Casts see triggers and poses written earlier in the frame, and ignore a collider that they start inside.
std::optional<Hit> Raycast(const Ray& ray, float length = kUnlimited, LayerMask mask = kDefaultLayers);
std::optional<Hit> SphereCast(const Ray& ray, float radius, float length = kUnlimited, LayerMask mask = kDefaultLayers);
std::vector<Ref<Collider>> OverlapSphere(Vec3 centre, float radius, LayerMask mask = kDefaultLayers);

// An ignored pair neither collides nor raises events. Both last until the scene is left.
void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);

// For the frame loop.
// A fresh world, between two scenes.
void Reset();
// Before the step's callbacks.
void BeginStep();
// Simulates, and then raises the trigger events and the collision events.
void FinishStep(float seconds);

// While one exists the bodies stand between their last two steps. It leaves every transform as it found it.
class DrawnPoses {
public:
    DrawnPoses();
    ~DrawnPoses();
};

}  // namespace physics
}  // namespace kb
