/*
 * Fits the camera to the playfield once, at the start, by small steps until the left border is in
 * view, and then announces the end.
 */
#include "core/CamDistanceWithResolution.h"

#include "engine/base/Log.h"

namespace kb {
namespace {

constexpr float kSizeStep = 0.25f;
constexpr float kDistanceStep = 0.01f;
constexpr int kMostSteps = 30'000;

}  // namespace

void CamDistanceWithResolution::OnStart() {
    if (!cam) cam = Camera::Main();
    borders = object().GetInChildren<BorderPoints>();
    SetCamDistance();
}

void CamDistanceWithResolution::SetCamDistance() {
    // Only x is taken from the border; the point tested lies at height and depth zero.
    const Vec3 leftBorder{borders->LEFT.x, 0, 0};
    for (int steps = 0; cam->WorldToViewport(leftBorder).x <= 0; ++steps) {
        // Bounds the loop: 30,000 steps are 300 units of movement, or 7,500 of orthographic size.
        // The final position and the event still follow.
        if (steps == kMostSteps) {
            log::Error("{}: pulling the camera does not bring the left border on screen", object().Path());
            break;
        }
        PullOneStep();
    }
    finalPosition = cam->transform().Position();
    onCamPullEnded.Raise();
}

void CamDistanceWithResolution::PullOneStep() {
    if (cam->orthographic) {
        cam->orthographicSize += kSizeStep;
    } else if (camRot == CamRotation::rotY) {
        cam->transform().Move(kUp * kDistanceStep);
        onCamPulling.Raise(cam->transform().Position().y);
    } else {
        cam->transform().Move(kForward * kDistanceStep);
    }
}

}  // namespace kb
