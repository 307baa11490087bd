#pragma once

#include <array>
#include <optional>

#include "engine/base/Time.h"
#include "engine/physics/RigidBody.h"

namespace kb::physics {

// A velocity, a force or an impulse, with its turning counterpart.
struct Twist {
    Vec3 linear = kZero;
    Vec3 angular = kZero;

    bool operator==(const Twist&) const = default;
};

// What the game has asked of a body for the next step.
class Orders {
public:
    Twist& Gathered(ForceMode mode) { return gathered_[static_cast<int>(mode)]; }
    bool HasForces() const { return gathered_ != std::array<Twist, 3>{}; }

    void RequestMove(Vec3 displacement) {
        if (moveFrame_ != time::FrameNumber()) earlierMoves_ += latestMove_;
        latestMove_ = displacement;
        moveFrame_ = time::FrameNumber();
        movedByFrame = !time::InPhysicsStep();
    }
    std::optional<Vec3> Move() const { return moveFrame_ ? std::optional(earlierMoves_ + latestMove_) : std::nullopt; }

    std::optional<Quat> rotation;
    bool movedByFrame = false;

private:
    std::array<Twist, 3> gathered_;
    Vec3 earlierMoves_ = kZero;
    Vec3 latestMove_ = kZero;
    std::optional<std::int64_t> moveFrame_;
};

}  // namespace kb::physics
