/*
 * Answers spatial queries and drives the physics step on the current world. Queries walk the
 * shapes through one helper that applies the mask and refreshes them first. For a step, BeginStep
 * prepares the bodies' tracks before FinishStep advances the world and raises the events.
 * DrawnPoses shows the tracked poses for as long as it lives and restores the objects when it
 * ends.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/world/World.h"

namespace kb::physics {
namespace {

// Calls `visit` for each collider in the mask, with its pose and its form brought up to date.
template <class Visit>
void ForEachShape(LayerMask mask, const Visit& visit) {
    for (Shape* shape : World::Current().Shapes()) {
        // Tested before the refresh, which spares the work for layers outside the mask.
        if (!(mask & MaskOf(shape->collider.object().layer))) continue;
        shape->FollowCollider();
        if (!shape->IsEmpty()) visit(*shape);
    }
}

}  // namespace

std::optional<Hit> Raycast(const Ray& ray, float length, LayerMask mask) {
    return SphereCast(ray, 0, length, mask);
}

std::optional<Hit> SphereCast(const Ray& ray, float radius, float length, LayerMask mask) {
    // With a unit direction, `length` counts in world units: direction (0, 0, 5) and length 10
    // reach 10 units, not 50. A zero direction hits nothing.
    const Ray unit{ray.origin, Normalized(ray.direction)};
    if (unit.direction == kZero) return {};

    std::optional<Hit> nearest;
    ForEachShape(mask, [&](Shape& shape) {
        const std::optional<Hit> hit = shape.Cast(unit, radius, length);
        if (!hit || (nearest && nearest->distance <= hit->distance)) return;
        // A shape that the sphere touches at its start is passed over. Testing this before the hit
        // is stored keeps such a shape from hiding those behind it.
        if (!Overlaps(shape, unit.origin, radius)) nearest = hit;
    });
    if (nearest) {
        // Looked up once for the final hit, as finding the body means a walk up the parents.
        nearest->body = nearest->collider->Body();
        nearest->object = nearest->collider->BodyObject();
    }
    return nearest;
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 centre, float radius, LayerMask mask) {
    std::vector<Ref<Collider>> found;
    ForEachShape(mask, [&](Shape& shape) {
        // Goes by collider, so a body with three colliders in reach is found three times.
        if (Overlaps(shape, centre, radius)) found.emplace_back(shape.collider);
    });
    return found;
}

void IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    World::Current().filter.IgnorePair(a, b, ignore);
}

void IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    World::Current().filter.IgnoreLayers(layerA, layerB, ignore);
}

void Reset() {
    World::Current().Reset();
}

void BeginStep() {
    for (Body* body : World::Current().Bodies()) body->track.Begin(body->owner.object());
}

void FinishStep(float seconds) {
    // Step has returned before the events are raised, so handlers run after the world has finished
    // moving.
    Raise(World::Current().Step(seconds));
}

DrawnPoses::DrawnPoses() {
    for (Body* body : World::Current().Bodies()) body->track.Show(body->owner.object());
}

DrawnPoses::~DrawnPoses() {
    for (Body* body : World::Current().Bodies()) body->track.Restore(body->owner.object());
}

}  // namespace kb::physics
