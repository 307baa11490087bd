#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace kb {

struct CameraSettings {
    bool orthographic = false;
    float fieldOfView = 40;      // Vertical.
    float orthographicSize = 5;  // Half the view's height.
    float nearPlane = 0.5f;
    float farPlane = 600;
    // What shows where nothing is drawn: a gradient down the screen.
    Color skyTop = Hex(0x3DBBEE);
    Color skyBottom = Hex(0xBDEBFF);
    bool rendersDepthTexture = false;  // Costs a second pass over the solid meshes.
};

// Looks along its object's forward axis.
// Viewport points run from (0, 0) at the bottom left to (1, 1); screen points are pixels with the same origin.
// The z of either is the distance in front of the camera.
class Camera : public ComponentWith<CameraSettings> {
public:
    // The first one that is live.
    static Ref<Camera> Main();

    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 viewport) const;
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 screen) const;
    Vec2 ScreenToViewport(Vec2 screen) const;
    // Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;

    // From the world to OpenGL's clip space.
    Mat4 ViewProjection() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Half the width and height of the view at a distance.
    Vec2 HalfExtent(float distance) const;
};

}  // namespace kb
