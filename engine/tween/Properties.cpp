// The tweens that take a number, a vector or a colour in a straight line.
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/tween/Change.h"
#include "engine/ui/Graphic.h"

namespace kb::tween {
namespace {

// A getter and setter pair, so that the helpers below can serve world position, local position and
// scale alike.
struct VectorProperty {
    Vec3 (Transform::*get)() const;
    void (Transform::*set)(Vec3);
};
// Writers hold these by reference, which works because they exist for the whole run of the
// program.
constexpr VectorProperty kPosition{&Transform::Position, &Transform::SetPosition};
constexpr VectorProperty kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
// The member type in VectorProperty picks the Vec3 overload of SetLocalScale over the float one.
constexpr VectorProperty kScale{&Transform::LocalScale, &Transform::SetLocalScale};

// Exact at both ends, and free to overshoot.
template <class T>
T Between(T from, T to, float progress) {
    // Rounding in the sum could miss `to` by a little, hence the separate case. From 10 to 20, a
    // progress of 1.2 gives 22, and 2.5 in an incremental loop gives 35.
    return progress == 1 ? to : from + (to - from) * progress;
}

Color Between(Color from, Color to, float progress) {
    return progress == 1 ? to : Mix(from, to, progress);
}

// `field` is held by reference and `owner` alone decides whether the tween still runs, so the
// field must live at least as long as the owner. Its start value is copied in the opening, not
// when the tween is made.
template <class T>
Tween Field(const Tracked& owner, T& field, T to, float seconds) {
    return Change::Start(owner, seconds, [&field, to] {
        return [&field, to, from = field](float progress) { field = Between(from, to, progress); };
    });
}

// Writes all three axes from the stored start, so whatever else moves the property meanwhile is
// overwritten.
Tween Whole(Transform& target, const VectorProperty& property, Vec3 to, float seconds) {
    return Change::Start(target, seconds, [&target, &property, to] {
        return [&target, &property, to, from = (target.*property.get)()](float progress) {
            (target.*property.set)(Between(from, to, progress));
        };
    });
}

// The other two axes are read afresh for each write, which lets an x tween and a y tween run on
// one target together.
Tween OneAxis(Transform& target, const VectorProperty& property, int axis, float to, float seconds) {
    return Change::Start(target, seconds, [&target, &property, axis, to] {
        return [&target, &property, axis, to, from = (target.*property.get)()[axis]](float progress) {
            Vec3 value = (target.*property.get)();
            value[axis] = Between(from, to, progress);
            (target.*property.set)(value);
        };
    });
}

// Adds only the share gained since the last write, so it mixes with other movement and needs no
// start value. With an offset of 10, progress 0.3 and then 0.5 add 3 and then 2; falling back to 0
// takes 5 away again.
Tween Additive(Transform& target, const VectorProperty& property, Vec3 offset, float seconds) {
    return Change::Start(target, seconds, [&target, &property, offset] {
        return [&target, &property, offset, done = 0.0f](float progress) mutable {
            (target.*property.set)((target.*property.get)() + offset * (progress - done));
            done = progress;
        };
    });
}

}  // namespace

// `get` is called once, in the opening, and `set` on every write. `target` only ties the tween to
// a lifetime, so whatever the two functions refer to must last as long.
Tween Value(const Tracked& target, std::function<float()> get, std::function<void(float)> set, float to,
            float seconds) {
    return Change::Start(target, seconds, [get = std::move(get), set = std::move(set), to] {
        return [set, to, from = get()](float progress) { set(Between(from, to, progress)); };
    });
}

// The goal is a world position: each write is converted through the parent's current pose, so a
// moving parent does not carry the target off its line.
Tween Move(Transform& target, Vec3 to, float seconds) {
    return Whole(target, kPosition, to, seconds);
}
Tween MoveX(Transform& target, float to, float seconds) {
    return OneAxis(target, kPosition, 0, to, seconds);
}
Tween MoveY(Transform& target, float to, float seconds) {
    return OneAxis(target, kPosition, 1, to, seconds);
}
Tween MoveZ(Transform& target, float to, float seconds) {
    return OneAxis(target, kPosition, 2, to, seconds);
}
Tween MoveBy(Transform& target, Vec3 offset, float seconds) {
    return Additive(target, kPosition, offset, seconds);
}

// Works within the parent, so the target is still carried along when the parent moves.
Tween LocalMove(Transform& target, Vec3 to, float seconds) {
    return Whole(target, kLocalPosition, to, seconds);
}
Tween LocalMoveX(Transform& target, float to, float seconds) {
    return OneAxis(target, kLocalPosition, 0, to, seconds);
}
Tween LocalMoveY(Transform& target, float to, float seconds) {
    return OneAxis(target, kLocalPosition, 1, to, seconds);
}
Tween LocalMoveBy(Transform& target, Vec3 offset, float seconds) {
    return Additive(target, kLocalPosition, offset, seconds);
}

Tween Jump(Transform& target, Vec3 to, float height, int jumps, float seconds) {
    const auto opening = [&target, to, height, jumps] {
        return [&target, to, height, jumps, from = target.Position()](float progress) {
            // With two jumps, progress 0.75 makes 1.5 hops: half way through the second, where the
            // factor 4 * 0.5 * 0.5 lifts by the full height. Whole hops lift by 0, so the last
            // landing is exactly on `to`.
            const float hops = progress * static_cast<float>(std::max(jumps, 1));
            const float hop = hops - std::floor(hops);
            target.SetPosition(Between(from, to, progress) + kUp * (4 * height * hop * (1 - hop)));
        };
    };
    // Linear replaces the default OutQuad, so that all hops take equally long. A caller can still
    // set another ease on the returned tween.
    return Change::Start(target, seconds, opening).SetEase(Ease::Linear);
}

Tween Scale(Transform& target, Vec3 to, float seconds) {
    return Whole(target, kScale, to, seconds);
}
Tween Scale(Transform& target, float to, float seconds) {
    return Whole(target, kScale, Vec3(to), seconds);
}
Tween ScaleX(Transform& target, float to, float seconds) {
    return OneAxis(target, kScale, 0, to, seconds);
}
Tween ScaleZ(Transform& target, float to, float seconds) {
    return OneAxis(target, kScale, 2, to, seconds);
}

// Covers alpha as well, so of a Tint and a Fade running on one graphic, the one that writes later
// in the frame decides the alpha.
Tween Tint(ui::Graphic& target, Color to, float seconds) {
    return Field(target, target.color, to, seconds);
}
Tween Tint(const Tracked& owner, Color& color, Color to, float seconds) {
    return Field(owner, color, to, seconds);
}
Tween Fade(ui::Graphic& target, float alpha, float seconds) {
    return Field(target, target.color.a, alpha, seconds);
}
Tween Volume(AudioSource& target, float to, float seconds) {
    return Field(target, target.volume, to, seconds);
}
Tween CameraSize(Camera& target, float to, float seconds) {
    return Field(target, target.orthographicSize, to, seconds);
}
Tween Intensity(PointLight& target, float to, float seconds) {
    return Field(target, target.intensity, to, seconds);
}

}  // namespace kb::tween
