/*
 * Fills in the light for one frame from the scene: the first live daylight or the defaults, the
 * strongest lamps in view, and whether bright tones are bent. The initialisers set viewProjection
 * before the body runs, and ChooseLamps depends on that. LampsReach answers from the chosen lamps
 * alone.
 */
#include "engine/render/Lighting.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"

namespace kb::render {
namespace {

constexpr float kToneKnee = 0.8f;
constexpr float kNoKnee = 1000;

bool WantsToneCurve(const Scene& scene) {
    const auto volumes = scene.FindAll<PostProcessVolume>(true);
    // Volumes that are all off or not live mean no curve, unlike a scene without volumes.
    return volumes.empty() || std::any_of(volumes.begin(), volumes.end(),
                                          [](const auto& volume) { return volume->IsLive() && volume->toneMapping; });
}

}  // namespace

Lighting::Lighting(const Scene& scene, const Camera& camera)
    : viewProjection(camera.ViewProjection()),
      eye(camera.orthographic ? Vec4(-camera.transform().Forward(), 0) : Vec4(camera.transform().Position(), 1)),
      toneKnee(WantsToneCurve(scene) ? kToneKnee : kNoKnee) {
    SetDaylight();
    ChooseLamps();
}

void Lighting::SetDaylight() {
    const auto& lights = LiveList<Daylight>::All();
    const DaylightSettings day = lights.empty() ? DaylightSettings{} : *lights.front();
    towardSun = Normalized(day.towardSun);
    sun = day.sun;
    sky = day.sky;
    ground = day.ground;

    const Vec3 centre = lights.empty() ? kZero : lights.front()->transform().Position();
    const float radius = day.shadowRadius;
    // Covers a square of 2 * radius a side around the centre. The depth of 3 * radius each way
    // takes in casters well up towards the sun.
    sunProjection = glm::orthoLH_NO(-radius, radius, -radius, radius, -3 * radius, 3 * radius) *
                    glm::inverse(Compose(centre, LookRotation(-towardSun), kOne));
    const ShadowDetail detail = ShadowDetailOf(quality);
    const float texel = 1.0f / static_cast<float>(detail.mapSize);
    shadowBlur = detail.blurTexels * texel;
    // In world units: at high quality with a radius of 30, 4.1 texels of 60 / 2048 each make about
    // 0.12.
    shadowLift = (0.8f * detail.blurTexels + 0.5f) * texel * 2 * radius;
}

// The brightest of those in view.
void Lighting::ChooseLamps() {
    const Frustum view(viewProjection);
    std::vector<PointLight*> lamps = LiveList<PointLight>::All();
    std::erase_if(lamps, [&](const PointLight* lamp) {
        const Vec3 place = lamp->transform().Position();
        return lamp->intensity <= 0 || lamp->range <= 0 || !view.Touches({place - lamp->range, place + lamp->range});
    });
    // Stable, so lamps of equal intensity keep their order in the list when not all of them fit.
    std::stable_sort(lamps.begin(), lamps.end(), [](auto* a, auto* b) { return a->intensity > b->intensity; });
    lampCount = std::min(static_cast<int>(lamps.size()), kMostLamps);
    // Slots from lampCount on are not filled, so readers have to stop there.
    for (int i = 0; i < lampCount; ++i) {
        lampPlaces[i] = {lamps[i]->transform().Position(), lamps[i]->range};
        lampColors[i] = {ToLinear(lamps[i]->color) * lamps[i]->intensity, 0};
    }
}

bool Lighting::LampsReach(const Bounds& bounds) const {
    return std::any_of(lampPlaces.begin(), lampPlaces.begin() + lampCount,
                       [&](Vec4 lamp) { return bounds.Reaches(Vec3(lamp), lamp.w); });
}

}  // namespace kb::render
