#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace kb {

struct TrailSettings {
    float lifetime = 0.5f;  // Of each point.
    float startWidth = 1;
    float endWidth = 0;
    Color startColor;
    Color endColor = colors::kWhite.WithAlpha(0);
    bool flat = false;  // Lies level, like a track on the ground, instead of facing the camera.
    bool emitting = true;
};

// An unlit ribbon along the way its object has come. Switching the object off clears it.
class Trail : public ComponentWith<TrailSettings> {
public:
    void Clear() { points_.clear(); }

    // For the frame loop and the renderer.
    struct Point {
        Vec3 position;
        float age = 0;
        bool joined = true;  // To the one before it; not so after a pause in emitting.
    };
    static void AdvanceAll(float seconds);
    // The oldest first.
    const std::vector<Point>& Points() const { return points_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Age(float seconds);
    void Extend();

    std::vector<Point> points_;
    bool wasEmitting_ = false;
};

}  // namespace kb
