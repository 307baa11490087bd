#pragma once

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
    void Clear();
};

}  // namespace kb
