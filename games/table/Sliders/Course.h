#pragma once

#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"

namespace kb::Sliders {

// The corridor runs from the shot position towards +z. Everything in world units.
inline constexpr Vec3 kShotPosition{0, 0, -1.5f};
inline constexpr float kHalfWidth = 5;            // Of the corridor, inside its walls.
inline constexpr float kCourseStart = -6;         // The corridor's back wall.
inline constexpr float kCourseEnd = 21;           // Beyond it the chairs drop.
inline constexpr float kStageBorders[] = {4, 9};  // Where stage 0 gives way to 1, and 1 to 2.
inline constexpr Vec3 kTargetCentre{0, 0, 13};
// The zones from the outside in, with their radii.
struct Zone {
    int value;
    float radius;
};
inline constexpr Zone kZones[] = {{25, 4.2f}, {50, 3.0f}, {75, 1.9f}, {100, 0.9f}};

inline constexpr float kChairRadius = 0.75f;
inline constexpr float kChairHeight = 2.6f;  // Of its collider, which takes in the sitter's head.

// A scoring zone.
struct TargetSettings {
    int value = 10;
};
class Target : public ComponentWith<TargetSettings> {};

// One floor section of the course, with the index of its camera target.
struct StagePlaneSettings {
    int stageNr = 0;
};
class StagePlane : public ComponentWith<StagePlaneSettings> {};

// An obstacle, which notes where it stood.
class Cone : public Component {
public:
    Vec3 startPos = kZero;
    Vec3 startRot = kZero;

protected:
    void OnStart() override {
        startPos = transform().Position();
        startRot = transform().Euler();
    }
};

// A chair that touches it stops dead.
class FallPlane : public Component {};

// Bobs up and down over the course for as long as the scene lasts.
struct ArrowRoutineSettings {
    Vec3 startPos = kZero;
    Vec3 endPos = kZero;
    Ref<Object> target;  // Its own when empty.
    float interval = 0;
};
class ArrowRoutine : public ComponentWith<ArrowRoutineSettings> {
protected:
    void OnStart() override;
};

}  // namespace kb::Sliders
