// The tweens that turn a transform.
#include <cmath>

#include "engine/tween/Change.h"

namespace kb::tween {
namespace {

using Path = std::function<Quat(float progress)>;

// Unlike a slerp it goes on past its end, for overshoots and incremental loops.
Path ShortestPath(Quat from, Quat to) {
    // The world-space turn that leads from `from` to `to`: turn * from == to.
    Quat turn = to * glm::conjugate(from);
    // A quaternion and its negative are the same rotation, but a negative w stands for more than
    // half a turn. Negating makes 270 degrees one way into 90 the other way.
    if (turn.w < -1e-6f) turn = -turn;  // Half a turn keeps the direction in which it was asked for.
    const Vec3 axis{turn.x, turn.y, turn.z};
    const float degrees = Degrees(2 * std::atan2(Length(axis), turn.w));
    // Start and end coincide, so there is no axis to turn about.
    if (Normalized(axis) == kZero) return [to](float) { return to; };
    // A turn of 90 degrees reaches 99 at progress 1.1.
    return [=](float progress) { return progress == 1 ? to : AngleAxis(degrees * progress, axis) * from; };
}

Path PathOf(RotateMode mode, Quat from, Vec3 degrees) {
    switch (mode) {
        case RotateMode::FastBeyond360:
            // Blends the angles and not the rotations, so going from 0 to 720 really makes two
            // turns.
            return [start = ToEuler(from), degrees](float progress) {
                return FromEuler(start * (1 - progress) + degrees * progress);
            };
        // Multiplying on the left turns about the fixed axes, and on the right, as in the next
        // case, about the transform's own. Degrees are scaled before conversion, so more than a
        // full turn survives.
        case RotateMode::WorldAxisAdd: return [=](float progress) { return FromEuler(degrees * progress) * from; };
        case RotateMode::LocalAxisAdd: return [=](float progress) { return from * FromEuler(degrees * progress); };
        case RotateMode::Fast: break;
    }
    return ShortestPath(from, FromEuler(degrees));
}

Change::Writer InWorld(Transform& target, Path path) {
    return [&target, path = std::move(path)](float progress) { target.SetRotation(path(progress)); };
}

}  // namespace

Tween Rotate(Transform& target, Vec3 degrees, float seconds, RotateMode mode) {
    return Change::Start(target, seconds, [&target, degrees, mode] {
        return InWorld(target, PathOf(mode, target.Rotation(), degrees));
    });
}

Tween LocalRotate(Transform& target, Vec3 degrees, float seconds, RotateMode mode) {
    return Change::Start(target, seconds, [&target, degrees, mode] {
        return [&target, path = PathOf(mode, target.LocalRotation(), degrees)](float progress) {
            target.SetLocalRotation(path(progress));
        };
    });
}

// Target and point are compared once, in the opening; later movement of the target does not
// correct the aim.
Tween LookAt(Transform& target, Vec3 point, float seconds) {
    return Change::Start(target, seconds, [&target, point] {
        const Quat from = target.Rotation();
        return InWorld(target, ShortestPath(from, LookRotation(point - target.Position(), kUp, from)));
    });
}

Tween RotateBy(Transform& target, Vec3 degrees, float seconds) {
    return Change::Start(target, seconds, [&target, degrees] {
        return [&target, degrees, done = kNoRotation](float progress) mutable {
            const Quat turned = FromEuler(degrees * progress);
            // Takes out the turn written last and puts the new one in, so turns made by others are
            // kept. The inverse of `done` must stand next to the current rotation to cancel it.
            target.SetRotation(turned * glm::conjugate(done) * target.Rotation());
            done = turned;
        };
    });
}

Tween LocalRotateBy(Transform& target, Vec3 degrees, float seconds) {
    return Change::Start(target, seconds, [&target, degrees] {
        return [&target, degrees, done = kNoRotation](float progress) mutable {
            const Quat turned = FromEuler(degrees * progress);
            // The mirror image of RotateBy: own-axis turns sit on the right, so they are undone
            // and redone there.
            target.SetLocalRotation(target.LocalRotation() * glm::conjugate(done) * turned);
            done = turned;
        };
    });
}

}  // namespace kb::tween
