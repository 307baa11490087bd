#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/LiveList.h"

namespace kb {

// The colours are linear.
struct DaylightSettings {
    Vec3 towardSun{-0.56f, 0.76f, -0.33f};  // In the world; this suits a camera that looks along +z.
    Vec3 sun{0.82f, 0.65f, 0.32f};
    Vec3 sky{0.44f, 0.55f, 0.82f};
    Vec3 ground{0.50f, 0.40f, 0.42f};
    // Shadows fall within this distance of the component's object. Keep it as small as the view allows.
    float shadowRadius = 30;
};

// The scene's sun and ambient light. A scene without one gets the defaults.
class Daylight : public ComponentWith<DaylightSettings> {
protected:
    void OnEnable() override { LiveList<Daylight>::Join(*this); }
    void OnDisable() override { LiveList<Daylight>::Leave(*this); }
};

struct PointLightSettings {
    Color color;
    float intensity = 10;  // Lights a surface at distance d by about intensity / (1 + d * d).
    float range = 10;
};

class PointLight : public ComponentWith<PointLightSettings> {
protected:
    void OnEnable() override { LiveList<PointLight>::Join(*this); }
    void OnDisable() override { LiveList<PointLight>::Leave(*this); }
};

struct PostProcessSettings {
    bool toneMapping = true;
};

// The tone curve applies while a live volume asks for it, and in a scene that has no volume at all.
class PostProcessVolume : public ComponentWith<PostProcessSettings> {};

}  // namespace kb
