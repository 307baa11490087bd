#pragma once

#include <vector>

#include "core/BorderPoints.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"

namespace kb::common {

struct StageSettings {
    Pose cameraPose;
    CameraSettings camera;
    DaylightSettings daylight;
};

// What every game scene begins with.
struct Stage {
    Camera& camera;
    Daylight& daylight;
    Object& canvas;
};

// The camera, the light, the post-processing volume and an empty canvas.
Stage AddStage(Scene& scene, const StageSettings& settings);

// The pose of a camera that looks down at a point from the -z side, `pitch` degrees below the horizon.
Pose LookingDownAt(Vec3 point, float pitch, float distance);

// In canvas units.
struct Clearance {
    float edge = 30;       // From the edges of the screen.
    float controls = 125;  // From the centres of the four corner controls; 0 for a game that has none.
};

// Zooms, without moving the camera, as close as leaves the whole outline in view and clear of the controls.
// A scene keeps the shape it is built in, so this is how one playfield serves every screen from 4:3 to 21:9.
void ZoomToFit(Camera& camera, const std::vector<Vec3>& outline, Clearance clearance = {});

// The outline of a level rectangle, for ZoomToFit.
std::vector<Vec3> GroundRectangle(float halfWidth, float halfDepth, Vec3 centre = kZero);
// The outline with, after it, the room that characters of that scale take up wherever they stand on the playfield:
// its rectangle grown by their reach, on the ground and at the height of their ears. A character at the playfield's
// edge stands partly beyond it, and the part nearest the camera is the first to leave the picture.
std::vector<Vec3> WithStandingRoom(std::vector<Vec3> outline, const Playfield& field, float characterScale);

// What a draw shows: the banner on the canvas, which starts at scale 0, and a rain of grey confetti, which starts off.
struct DrawShow {
    Ref<Object> banner;
    Ref<Object> particles;
};
DrawShow AddDrawShow(Scene& scene, Object& canvas);

}  // namespace kb::common
