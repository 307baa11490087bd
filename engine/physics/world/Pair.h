#pragma once

#include <optional>
#include <vector>

#include "engine/physics/world/Body.h"
#include "engine/physics/world/ContactEvents.h"
#include "engine/physics/world/Touch.h"

namespace kb::physics {

// How far solid things rest inside each other. Without it a resting contact would come and go.
inline constexpr float kRestingDepth = 0.002f;

// Two shapes that are near each other and may meet.
class Pair {
public:
    Pair(Shape& first, Shape& second);

    // For a trigger pair.
    void Sense();
    // For a solid pair, before and after the solver.
    void FindPoints(float seconds);
    void NoteTouch();
    // What the game is to hear of the step that has just ended.
    std::optional<ContactEvent> TakeEvent();

    // Of the points. Null if there are none.
    const btManifoldPoint* Deepest() const;
    // That of b less that of a.
    Vec3 RelativeVelocity(Vec3 point) const;
    bool HasTouched() const { return touched_; }
    void DisturbBodies() const;

    Shape& a;
    Shape& b;
    const bool isTrigger;
    std::vector<btManifoldPoint> points;  // The normals point from b to a.
    bool isNear = true;                   // In the latest search for pairs.
    bool isSeam = false;                  // See Seams.h.

private:
    // Whether either shape has changed since the last call.
    bool NeedsLook();
    void AddPointAhead(float seconds);

    Touch touch_;
    int formCount_ = -1, poseCount_ = -1;
    bool overlaps_ = false;
    bool touches_ = false, touched_ = false;  // In this step, and in the one before.
    std::vector<Contact> contacts_;
    Vec3 relativeVelocity_ = kZero;
};

}  // namespace kb::physics
