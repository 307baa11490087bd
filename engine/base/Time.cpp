/*
 * Holds the game's clocks in one process-wide state. BeginFrame advances them and banks the scaled
 * time, which NextPhysicsStep then pays out in fixed steps until it returns false. Settings in the
 * scene part fall back to their defaults with each BeginScene, while the running times, the frame
 * number and the vsync count carry on.
 */
#include "engine/base/Time.h"

#include <algorithm>

#include "engine/base/Math.h"

namespace kb::time {
namespace {

struct SceneClock {
    double loadedAt = 0;
    double unsimulated = 0;
    float scale = 1;
    float physicsStep = kDefaultPhysicsStep;
    int targetFrameRate = -1;
};

struct Clock {
    double now = 0;
    double unscaledNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    std::int64_t frame = 0;
    int vSyncCount = 0;
    bool inPhysicsStep = false;
    SceneClock scene;
};

Clock state;

}  // namespace

float Delta() {
    // Code that multiplies by Delta thus works unchanged inside a physics step.
    return state.inPhysicsStep ? state.scene.physicsStep : state.delta;
}
float UnscaledDelta() {
    return state.unscaledDelta;
}
double Now() {
    return state.now;
}
float SinceSceneLoad() {
    return static_cast<float>(state.now - state.scene.loadedAt);
}
double UnscaledNow() {
    return state.unscaledNow;
}
std::int64_t FrameNumber() {
    return state.frame;
}
bool InPhysicsStep() {
    return state.inPhysicsStep;
}

float Scale() {
    return state.scene.scale;
}
void SetScale(float scale) {
    state.scene.scale = std::max(scale, 0.0f);
}
float PhysicsStep() {
    return state.scene.physicsStep;
}
void SetPhysicsStep(float seconds) {
    // A step of zero would never use up the banked time.
    state.scene.physicsStep = std::max(seconds, 0.001f);
}
int TargetFrameRate() {
    return state.scene.targetFrameRate;
}
void SetTargetFrameRate(int framesPerSecond) {
    state.scene.targetFrameRate = framesPerSecond;
}

int VSyncCount() {
    return state.vSyncCount;
}
void SetVSyncCount(int refreshes) {
    state.vSyncCount = std::clamp(refreshes, 0, 4);
}

float TargetFrameDuration() {
    // The display is taken to refresh at the platform's default rate.
    if (state.vSyncCount > 0) return static_cast<float>(state.vSyncCount) / kDefaultFrameRate;
    return 1.0f / (TargetFrameRate() > 0 ? TargetFrameRate() : kDefaultFrameRate);
}

float PhysicsStepFraction() {
    // With 0.005 s left of a 0.02 s step this is 0.25. Before the steps have run, more than one
    // may be waiting, hence the clamp.
    return Clamp01(static_cast<float>(state.scene.unsimulated / state.scene.physicsStep));
}

void Reset() {
    state = {};
}

void BeginScene() {
    state.scene = {.loadedAt = state.now};
}

void BeginFrame(float seconds) {
    // Cutting a long stall short also limits how many physics steps it can cause.
    state.unscaledDelta = Clamp(seconds, 0, kLongestFrame);
    state.delta = state.unscaledDelta * state.scene.scale;
    state.unscaledNow += state.unscaledDelta;
    state.now += state.delta;
    state.scene.unsimulated += state.delta;
    ++state.frame;
}

bool NextPhysicsStep() {
    // With 0.05 s banked and a step of 0.02 s, two calls return true and the third false, leaving
    // 0.01. The tolerance lets a step through that rounding left a hair short. Call until false,
    // or Delta keeps reporting the physics step.
    state.inPhysicsStep = state.scene.unsimulated >= state.scene.physicsStep - 1e-7;
    if (state.inPhysicsStep) state.scene.unsimulated -= state.scene.physicsStep;
    return state.inPhysicsStep;
}

}  // namespace kb::time
