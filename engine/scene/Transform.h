#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace kb {

// Where something stands within its parent: `{.position = {0, 2, 0}, .euler = {0, 90, 0}}`.
struct Pose {
    Vec3 position = kZero;
    Vec3 euler = kZero;
    Vec3 scale = kOne;

    Mat4 Matrix() const { return Compose(position, FromEuler(euler), scale); }
};

// The spatial side of an Object. Names without "Local" are in world space.
// A scale of zero is legal everywhere; a value that is not finite is reported and left out.
class Transform : public Tracked {
public:
    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalEuler() const { return ToEuler(localRotation_); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetLocalPose(const Pose& pose);

    Vec3 Position() const { return Vec3(World().matrix[3]); }
    Quat Rotation() const { return World().rotation; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    // The product of the scales down the hierarchy: exact unless a stretched parent has a turned child.
    Vec3 WorldScale() const { return World().scale; }
    const Mat4& WorldMatrix() const { return World().matrix; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 PointToWorld(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
    Vec3 PointToLocal(Vec3 world) const;

    void Move(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    // Along its own axes.
    void MoveLocal(Vec3 offset) { Move(Rotation() * offset); }
    // About its own axes.
    void RotateLocal(Vec3 degrees) { SetLocalRotation(localRotation_ * FromEuler(degrees)); }
    void Rotate(Vec3 worldAxis, float degrees) { SetRotation(AngleAxis(degrees, worldAxis) * Rotation()); }
    void RotateAround(Vec3 point, Vec3 worldAxis, float degrees);
    // A zero direction leaves the rotation alone.
    void LookAlong(Vec3 direction, Vec3 up = kUp) { SetRotation(LookRotation(direction, up, Rotation())); }
    void LookAt(Vec3 point, Vec3 up = kUp) { LookAlong(point - Position(), up); }

protected:
    Transform() = default;
    ~Transform() = default;

    // Moves to the end of the new parent's children.
    void Attach(Transform* parent, bool keepWorldPose);

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

private:
    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale;
    };

    const WorldPose& World() const {
        if (stale_) Refresh();
        return world_;
    }
    void Refresh() const;
    void MarkStale();

    Vec3 localPosition_ = kZero;
    Quat localRotation_ = kNoRotation;
    Vec3 localScale_ = kOne;
    mutable WorldPose world_;
    mutable bool stale_ = true;
};

}  // namespace kb
