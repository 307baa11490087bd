/*
 * Turns points between the world, the viewport and the screen, and builds the matrix for drawing.
 * WorldToViewport and ViewportToWorld both measure the view with HalfExtent, so the two kinds of
 * camera differ only there and in ViewProjection. The screen conversions are the viewport ones
 * scaled by the screen's size. Main finds a camera only between its OnEnable and OnDisable.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/Screen.h"
#include "engine/scene/LiveList.h"

namespace kb {

Ref<Camera> Camera::Main() {
    return LiveList<Camera>::All().empty() ? nullptr : LiveList<Camera>::All().front();
}

void Camera::OnEnable() {
    LiveList<Camera>::Join(*this);
}

void Camera::OnDisable() {
    LiveList<Camera>::Leave(*this);
}

Vec2 Camera::HalfExtent(float distance) const {
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(Radians(fieldOfView / 2));
    return {halfHeight * screen::Aspect(), halfHeight};
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    // The conjugate undoes a unit rotation. The object's scale plays no part, here or in
    // ViewProjection.
    const Vec3 seen = glm::conjugate(transform().Rotation()) * (world - transform().Position());
    const Vec2 half = HalfExtent(seen.z);
    // In perspective the view narrows to nothing at z = 0, and there is no dividing by that.
    if (half.y == 0) return {0, 0, seen.z};
    return {0.5f + 0.5f * Vec2(seen) / half, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
    const Vec3 seen{(2.0f * Vec2(viewport) - 1.0f) * HalfExtent(viewport.z), viewport.z};
    return transform().Position() + transform().Rotation() * seen;
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    return WorldToViewport(world) * Vec3(screen::Size(), 1);
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    return ViewportToWorld({ScreenToViewport(screen), screen.z});
}

Vec2 Camera::ScreenToViewport(Vec2 screen) const {
    return screen / screen::Size();
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorld({screen, nearPlane});
    return {origin, Normalized(ScreenToWorld({screen, farPlane}) - origin)};
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfExtent(nearPlane);
    // Left-handed, as the camera looks along +z, with depths from -1 to 1 as OpenGL has them.
    const Mat4 projection = orthographic
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                                : glm::perspectiveLH_NO(Radians(fieldOfView), screen::Aspect(), nearPlane, farPlane);
    return projection * glm::inverse(Compose(transform().Position(), transform().Rotation(), kOne));
}

}  // namespace kb
