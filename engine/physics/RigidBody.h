#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace kb {
namespace physics {
class Body;
class Joint;
}  // namespace physics

enum class ForceMode {
    Force,         // dv = F dt / m
    Acceleration,  // dv = a dt
    Impulse,       // dv = J / m
};

// Of the world.
struct Axes {
    bool x = false, y = false, z = false;

    bool operator==(const Axes&) const = default;
};
inline constexpr Axes kAllAxes{true, true, true};

// All of these may change during play.
struct BodySettings {
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    float maxAngularVelocity = 7;  // Radians a second.
    bool useGravity = true;
    bool isKinematic = false;
    Axes frozenPosition;
    Axes frozenRotation;
    // For small, fast things, which would otherwise pass through thin walls and triggers between two steps.
    bool continuous = false;

    bool operator==(const BodySettings&) const = default;
};

// Lets physics move its object. It owns the colliders on and below the object that have no nearer body.
// Writing the transform teleports it. Switching the object off stops it and drops what was asked of it.
class RigidBody : public ComponentWith<BodySettings> {
public:
    RigidBody();
    ~RigidBody() override;

    Vec3 Velocity() const;
    // Leaves the forces that have gathered alone.
    void SetVelocity(Vec3 velocity);
    // Radians a second, about the world's axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    // Both velocities to zero.
    void Stop();

    // These gather until the next step.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    // Away from the centre, which is taken `upwards` lower for the direction, and fading to nothing at `radius`.
    void AddExplosionForce(float force, Vec3 centre, float radius, float upwards = 0,
                           ForceMode mode = ForceMode::Force);

    // A displacement from where the body is now, made in the next step after any teleport; a dynamic body still
    // collides on the way. A second request in the same frame or step replaces the first.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

private:
    friend class physics::Joint;

    void OnEnable() final;
    void OnDisable() final;

    std::unique_ptr<physics::Body> body_;
};

struct HingeSettings {
    Ref<RigidBody> connectedBody;  // Empty: the world.
    Vec3 anchor = kZero;           // In its own frame, as is the axis.
    Vec3 axis = kRight;
    bool useLimits = false;
    float minAngle = 0;
    float maxAngle = 0;

    bool operator==(const HingeSettings&) const = default;
};

// Holds the body on its object to an axis. Removing the component lets it go.
class Hinge : public ComponentWith<HingeSettings> {
public:
    Hinge();
    ~Hinge() override;

private:
    void OnEnable() final;
    void OnDisable() final;

    std::unique_ptr<physics::Joint> joint_;
};

}  // namespace kb
