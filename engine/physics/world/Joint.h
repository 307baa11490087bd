#pragma once

#include <optional>

#include "engine/physics/world/Body.h"

namespace kb::physics {

// A hinge as the simulation sees it.
class Joint {
public:
    explicit Joint(Hinge& owner) : owner_(owner) {}

    // Fastens it where the bodies stand, the first time and whenever its settings have changed.
    void FollowOwner(btRigidBody& ground);
    // Null while it holds nothing; the second also when it holds on to the world.
    Body* First() const { return Live(first_); }
    Body* Second() const { return Live(second_); }
    bool Links(const Body* a, const Body* b) const {
        return a && b && ((a == First() && b == Second()) || (a == Second() && b == First()));
    }
    void DisturbBodies() const;
    btTypedConstraint& Load();

private:
    static Body* Live(const Ref<RigidBody>& body) { return body && body->IsLive() ? body->body_.get() : nullptr; }

    Hinge& owner_;
    HingeSettings settings_;
    Vec3 scale_;
    Ref<RigidBody> first_, second_;
    Placement onFirst_, onSecond_;
    btRigidBody* fastenedTo_ = nullptr;
    std::optional<btHingeConstraint> constraint_;
};

}  // namespace kb::physics
