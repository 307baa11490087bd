/*
 * Builds the aim indicator's meshes and drives it while a piece is pulled. Both renderers are
 * given the component's own two materials, so Stretch recolours the arrow and the band by writing
 * to those. A zero scale is what hides it, so after AttachTo it stays unseen until Stretch gives
 * it a length.
 */
#include "games/table/family/AimIndicator.h"

#include <cmath>

#include "art/Palette.h"
#include "art/mesh/MeshBuilder.h"
#include "engine/base/Time.h"

namespace kb::table {
namespace {

struct BandColors {
    Color indicators;
    Color arrow;
};

constexpr std::array<BandColors, 3> kBandColors{{
    {colors::kGreen, Rgb(68, 202, 0)},
    {colors::kYellow, Rgb(198, 202, 0)},
    {colors::kRed, Rgb(202, 70, 0)},
}};

constexpr art::Paint kFill = art::Glowing(art::kWhite);
constexpr art::Paint kEdge = art::Glowing(art::kInk).Untinted();
constexpr Pose kOverEdge{{0, 0.004f, 0}};

// The indicator is pitched a quarter turn, so its parts are pitched back to lie flat. The finger is towards +x.
art::MeshBuilder FlatParts(float size) {
    return art::MeshBuilder(400 / size).At({.euler = {-90, 0, 0}, .scale = Vec3(size)});
}

// Grows outwards with `margin`, for the edge that shows around the fill. At 0.011 the shaft's half
// width goes from 0.032 to 0.043, and the tip from -0.76 to about -0.781, as a sharp corner must
// move further than a straight side.
art::Outline ArrowOutline(float margin) {
    const float tail = -0.19f + margin, neck = -0.58f + margin, tip = -0.76f - 1.9f * margin;
    const float shaft = 0.032f + margin, wing = 0.105f + 1.8f * margin;
    return {{tail, 0.6f * shaft}, {neck, shaft},  {neck, wing},         {tip, 0},
            {neck, -wing},        {neck, -shaft}, {tail, -0.6f * shaft}};
}

MeshPtr ArrowMesh(float size) {
    const art::MeshBuilder parts = FlatParts(size);
    parts.Patch(ArrowOutline(0.011f), kEdge);
    parts.Patch(ArrowOutline(0), kFill, kOverEdge);
    parts.Ring(0.135f, 0.175f, kEdge);
    parts.Ring(0.144f, 0.166f, kFill, kOverEdge);
    return parts.Build();
}

MeshPtr BandMesh(float size) {
    constexpr int kBeads = 7;
    const art::MeshBuilder parts = FlatParts(size);
    for (int i = 0; i < kBeads; ++i) {
        // Divided by one less than the count, so that the last bead lies at exactly 1. Bead 3 lies
        // at 0.63, with a radius of 0.026.
        const float along = static_cast<float>(i) / (kBeads - 1);
        const float radius = Lerp(0.016f, 0.036f, along);
        const art::MeshBuilder bead = parts.At({{Lerp(0.26f, 1.0f, along), 0, 0}});
        bead.Disc(radius + 0.009f, kEdge);
        bead.Disc(radius, kFill, kOverEdge);
    }
    return parts.Build();
}

}  // namespace

void AimIndicator::AttachTo(Object& piece, Vec3 localPosition) {
    object().SetParent(piece);
    transform().SetLocalPosition(localPosition);
}

// The limits must ascend, as the first one that is not exceeded decides. With 3, 6 and 10, a
// length of 6 is yellow and 6.1 is red.
void AimIndicator::Stretch(float aimLength) {
    transform().SetLocalScale(aimLength);
    if (!bands) return;
    for (std::size_t band = 0; band < bands->size(); ++band) {
        if (aimLength > (*bands)[band]) continue;
        indicators->color = kBandColors[band].indicators;
        arrow->color = kBandColors[band].arrow;
        return;
    }
}

void AimIndicator::TurnToward(Vec3 finger) {
    const Vec3 pull = finger - transform().Position();
    const Quat target = FromEuler({90, -Degrees(std::atan2(pull.z, pull.x)), 0});
    // The clamp prevents overshooting. At a rate of 100, a step of 0.02 s gives 2, cut to 1: the
    // whole turn at once.
    transform().SetRotation(Slerp(transform().Rotation(), target, Clamp01(time::Delta() * turnRate)));
}

AimIndicator& AddAimIndicator(Scene& scene, float size, const AimIndicatorSettings& settings) {
    Object& object = scene.Add("Indicator", {.euler = {90, 0, 0}, .scale = kZero});
    auto& indicator = object.Add<AimIndicator>(settings);
    object.AddChild("Arrow").Add<MeshRenderer>({.mesh = ArrowMesh(size), .material = indicator.arrow});
    object.AddChild("Band").Add<MeshRenderer>({.mesh = BandMesh(size), .material = indicator.indicators});
    return indicator;
}

}  // namespace kb::table
