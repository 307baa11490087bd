/*
 * Builds the common parts of a game scene and fits its camera to a playfield. Outlines come from
 * GroundRectangle and may be extended by WithStandingRoom. ZoomToFit then tries zoom values on the
 * camera itself, and the IsClear pair judges each by projecting points along the outline onto the
 * canvas.
 */
#include "games/common/Stage.h"

#include <algorithm>

#include "art/Palette.h"
#include "art/cast/Character.h"
#include "art/effects/Festive.h"
#include "art/ui/SeatWidgets.h"
#include "engine/ui/Canvas.h"

namespace kb::common {
namespace {

bool IsClear(const Camera& camera, Vec3 point, Clearance clearance) {
    // Folded into one quarter of the canvas, since the four corners are alike.
    const Vec2 viewport = camera.WorldToViewport(point);
    // On a 2000 by 1000 canvas, viewport (0.9, 0.2) becomes (200, 200). A point off the screen
    // gets a negative coordinate and fails the edge test.
    const Vec2 fromCorner = (0.5f - glm::abs(viewport - 0.5f)) * ui::CanvasSize();
    if (std::min(fromCorner.x, fromCorner.y) < clearance.edge) return false;
    // Clamping at 0 extends the blocked area from the control out to the screen's edges. A point
    // 100 further in than the control's centre on one axis only is too near for 125; one 100 and
    // 80 further in is about 128 away and passes.
    return clearance.controls == 0 || Length(glm::max(fromCorner - art::kControlInset, 0.0f)) >= clearance.controls;
}

bool IsClear(const Camera& camera, const std::vector<Vec3>& outline, Clearance clearance) {
    constexpr int kSamplesPerEdge = 8;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        for (int sample = 0; sample < kSamplesPerEdge; ++sample) {
            // Both ends of an edge can be clear while its middle crosses a control, hence the
            // samples. The end point is left to the next edge, and the modulo closes the outline.
            const Vec3 point = Lerp(outline[i], outline[(i + 1) % outline.size()], float(sample) / kSamplesPerEdge);
            if (!IsClear(camera, point, clearance)) return false;
        }
    }
    return true;
}

}  // namespace

Stage AddStage(Scene& scene, const StageSettings& settings) {
    Camera& camera = scene.Add("Main Camera", settings.cameraPose).Add<Camera>(settings.camera);
    Daylight& daylight = scene.Add("Daylight").Add<Daylight>(settings.daylight);
    scene.Add("Global Volume").Add<PostProcessVolume>();
    Object& canvas = scene.Add("Canvas");
    canvas.Add<ui::Canvas>();
    return {camera, daylight, canvas};
}

Pose LookingDownAt(Vec3 point, float pitch, float distance) {
    const Vec3 euler{pitch, 0, 0};
    // Backs away from the point against the viewing direction, which keeps it in the centre of the
    // picture.
    return {point - FromEuler(euler) * kForward * distance, euler};
}

// Bisects the orthographic size or field of view, on the assumption that zooming out never makes a
// clear outline unclear. Halving 500 down to 0.01 takes 16 rounds, 140 takes 14. If nothing fits,
// the upper limit stays.
void ZoomToFit(Camera& camera, const std::vector<Vec3>& outline, Clearance clearance) {
    float& zoom = camera.orthographic ? camera.orthographicSize : camera.fieldOfView;
    float tooClose = 0;
    float wideEnough = camera.orthographic ? 500 : 140;
    while (wideEnough - tooClose > 0.01f) {
        zoom = (tooClose + wideEnough) / 2;
        (IsClear(camera, outline, clearance) ? wideEnough : tooClose) = zoom;
    }
    // The last value tried may have failed, so the smallest one that passed is put back.
    zoom = wideEnough;
}

std::vector<Vec3> GroundRectangle(float halfWidth, float halfDepth, Vec3 centre) {
    std::vector<Vec3> corners;
    for (const art::SeatStyle& seat : art::kSeats) {
        corners.push_back(centre + Vec3{seat.side * halfWidth, 0, seat.end * halfDepth});
    }
    return corners;
}

// Takes the outline by value and appends a grown rectangle at ground level and another at head
// height.
std::vector<Vec3> WithStandingRoom(std::vector<Vec3> outline, const Playfield& field, float characterScale) {
    const float reach = art::kCharacterReach * characterScale;
    for (const float height : {0.0f, art::kCharacterTop * characterScale}) {
        for (const Vec3& corner : GroundRectangle(field.halfWidth + reach, field.halfDepth + reach, field.centre)) {
            outline.push_back(corner + kUp * height);
        }
    }
    return outline;
}

DrawShow AddDrawShow(Scene& scene, Object& canvas) {
    const art::Banner draw = art::AddDrawBanner(canvas);
    draw.panel->SetActive(true);
    draw.panel->SetLocalScale(0);
    Object& particles = scene.Add("DrawParticles");
    art::AddConfettiRain(particles, {.scale = 1.3f, .color = Hex(0xA9B6D3), .playOnWake = true});
    particles.SetActive(false);
    return {draw.panel, particles};
}

}  // namespace kb::common
