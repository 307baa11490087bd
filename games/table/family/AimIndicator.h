#pragma once

#include <array>
#include <optional>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace kb::table {

struct AimIndicatorSettings {
    // Up to which scales it is green, yellow and red. Above the last, and without any, its colours stay as they are.
    std::optional<std::array<float, 3>> bands;
    float turnRate = 100;
};

// Lies on the piece that is being aimed: a band back to the finger, and an arrow where the shot will go.
class AimIndicator : public ComponentWith<AimIndicatorSettings> {
public:
    MaterialPtr indicators = MakeMaterial({.name = "indicators", .color = colors::kGreen});
    // The arrow's and the ring's, which always have one colour.
    MaterialPtr arrow = MakeMaterial({.name = "arrow", .color = Rgb(68, 202, 0)});

    void AttachTo(Object& piece, Vec3 localPosition);
    void Detach() { object().SetParent({}); }
    void Hide() { transform().SetLocalScale(0); }

    // Sets its scale, and the colours of that scale's band.
    void Stretch(float aimLength);
    // One step's turn towards the point from which the piece is pulled.
    void TurnToward(Vec3 finger);
};

// Hidden. At a scale of 1 its band is `size` long, and its arrow a little shorter.
AimIndicator& AddAimIndicator(Scene& scene, float size, const AimIndicatorSettings& settings);

}  // namespace kb::table
