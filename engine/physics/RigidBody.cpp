/*
 * Passes the game's calls on to the simulation's Body: velocities are written at once, while
 * forces and moves collect in its orders until a step uses them. Switching a component on or off
 * enters its body or joint in the current world or takes it out.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/world/World.h"

namespace kb {

RigidBody::RigidBody() : body_(std::make_unique<physics::Body>(*this)) {}
RigidBody::~RigidBody() = default;

Vec3 RigidBody::Velocity() const {
    // A velocity set on a kinematic body is stored but reads as zero, and Body::Prepare clears it.
    return isKinematic ? kZero : body_->velocity.linear;
}

void RigidBody::SetVelocity(Vec3 velocity) {
    body_->velocity.linear = physics::Masked(velocity, frozenPosition);
}

Vec3 RigidBody::AngularVelocity() const {
    return isKinematic ? kZero : body_->velocity.angular;
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    body_->velocity.angular = physics::Masked(velocity, frozenRotation);
}

void RigidBody::Stop() {
    body_->velocity = {};
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    body_->orders.Gathered(mode).linear += force;
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    body_->orders.Gathered(mode).angular += torque;
}

void RigidBody::AddExplosionForce(float force, Vec3 centre, float radius, float upwards, ForceMode mode) {
    const Vec3 away = transform().Position() - centre;
    // With a radius of 4, a body 3 away gets 1 - 3/4 = 0.25 of the force. A radius of zero or less
    // gives full strength at any distance.
    const float strength = radius > 0 ? Clamp01(1 - Length(away) / radius) : 1;
    AddForce(Normalized(away + kUp * upwards) * force * strength, mode);
}

void RigidBody::MovePosition(Vec3 position) {
    body_->orders.RequestMove(position - transform().Position());
}

void RigidBody::MoveRotation(Quat rotation) {
    body_->orders.rotation = glm::normalize(rotation);
}

void RigidBody::OnEnable() {
    physics::World::Current().Add(*body_);
}

void RigidBody::OnDisable() {
    physics::World::Current().Remove(*body_);
}

Hinge::Hinge() = default;
Hinge::~Hinge() = default;

void Hinge::OnEnable() {
    joint_ = std::make_unique<physics::Joint>(*this);
    physics::World::Current().Add(*joint_);
}

void Hinge::OnDisable() {
    // The world lets go first, while the joint still exists.
    physics::World::Current().Remove(*joint_);
    joint_.reset();
}

}  // namespace kb
