#pragma once

#include <vector>

#include "engine/physics/world/Orders.h"
#include "engine/physics/world/Shape.h"

namespace kb::physics {

Vec3 Masked(Vec3 v, Axes frozen);

// A rigid body as the simulation sees it. A step is: Prepare, then for each substep the solver and Advance, then
// Finish.
class Body {
public:
    explicit Body(RigidBody& component);

    // Takes over what the game has changed and ordered. Its shapes are up to date by now.
    void Prepare(float seconds);
    // How many substeps it needs, so as not to pass through anything.
    int SubstepsNeeded(float seconds) const;
    // Hands it to the solver, with or without the move that was requested.
    void Load(bool withRequest);
    Twist SolvedVelocity() const;
    // Moves it as the solver said.
    void Advance(float seconds);
    // Writes the transform. Bodies above it go first.
    void Finish(float seconds);
    void SwitchOff();

    bool IsDynamic() const { return dynamic_; }
    // Dynamic, and moved by a request in this step.
    bool IsSteered() const { return dynamic_ && orders.Move(); }
    Vec3 VelocityAt(Vec3 point) const;
    Vec3 RequestedVelocity() const { return requested_.linear; }
    const Placement& Where() const { return placement_; }
    Vec3 LocalCentreOfMass() const { return centreOfMass_; }

    bool WantsRest() const;
    void Disturb() { stillFor_ = 0; }

    RigidBody& owner;
    Twist velocity;
    Orders orders;
    Track track;
    std::vector<Shape*> shapes;
    int depth = 0;      // Of its object in the hierarchy.
    bool awake = true;  // Takes part in this substep.
    btRigidBody solverBody;

private:
    void FollowOwner();
    void Weigh();
    void ApplyForces(float seconds);
    void ApplyRequests(float seconds);
    void MoveTo(const Placement& placement);
    float Mass() const { return glm::max(settings_.mass, 1e-4f); }
    Vec3 CentreOfMass() const { return placement_.position + placement_.rotation * centreOfMass_; }

    BodySettings settings_;
    Placement placement_, atStart_, seen_;
    Twist requested_;
    Twist afterLastStep_;
    Vec3 centreOfMass_ = kZero;
    Vec3 unitInertia_ = kOne;
    Vec3 gravity_ = kZero;
    float thinnest_ = 0;
    float stillFor_ = 0;
    std::size_t weighedShapes_ = 0;
    bool dynamic_ = false;
};

}  // namespace kb::physics
